#include "controls/view/ParameterControlPaint.h"
#include "support/TestCommands.h"
#include "controls/view/ParameterControlView.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "sequencer/view/SeqTrackPaint.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/ParameterControl.h"
#include "controls/view/CommandButton.h"
#include "model/EditViews.h"
#include "edit/ParameterPaths.h"
#include "support/MidiTestSupport.h"
#include "model/Program.h"
#include "platform/LoopbackMidi.h"
#include "sequencer/view/SeqPanelView.h"
#include "model/EditorPrefs.h"

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

QString Artifacts()
{
    const QString dir = qEnvironmentVariable("ZOR_BUILD_DIR") + "/artifacts";
    QDir().mkpath(dir);
    return dir;
}

int Lightness(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)).lightness(); }

class ViewFixture : public ::testing::Test {};

TEST_F(ViewFixture, PanelRendersItsFace)
{
    SeqPanelView view{TestSession(), TestCommands(), TestViews()};
    SeqPanel& sq = view.Panel();
    EXPECT_EQ(view.size(), QSize(1150, 670));
    EXPECT_EQ(view.Picture().size(), QSize(1150, 670));
    EXPECT_EQ(view.BuiltSize().width(), 0);
    for (int i = 0; i < 16; ++i) {
        sq.SeqSetValue(i, i * 8, false, false);           // track 1: a ramp
        sq.SeqSetValue(16 + i, 125 - i * 8, false, false); // track 2: falling
        sq.SeqSetValue(32 + i, 2 * (24 + i), false, false); // track 3: notes
        sq.SeqSetValue(48 + i, (i % 4) * 40, false, false);
    }
    sq.SeqC(2)->SetKeyMode(true);
    sq.SeqC(2)->SetValueS(sq.SeqC(2)->XValue(), false);
    sq.SeqSetValue(3, 126, false, false);
    sq.SeqSetValue(4, 127, false, false);
    sq.SeqSetValue(20, 126, false, false);
    sq.ParSetValue(4, 120, false, false);
    sq.ParSetValue(5, 3, false, false);
    sq.ParSetValue(6, 1, false, false);
    sq.ParSetValue(7, 1, false, false);
    sq.ParSetValue(2, 2, false, false);
    sq.SelectSteps(3, 4, 9, true);
    view.show();
    const QImage shot = view.grab().toImage();
    ASSERT_TRUE(shot.save(Artifacts() + "/sequencer_panel.png"));
    EXPECT_EQ(view.BuiltSize().width(), 1150); // the first paint rebuilt the buffer

    // The title patch is the panel colour; the buttons are drawn over the panel.
    EXPECT_EQ(QColor(shot.pixel(120, 150)).rgb() & 0xFFFFFF, 0x242424u);
    EXPECT_EQ(view.EditBut(3)->geometry(), QRect(45, 617, 60, 15));
    EXPECT_EQ(view.EditBut(3)->CommandFlag(), SeqPanel::EditTrack4Code);
    // A high value's bar reaches further up than a low one's: track 1 steps 1 and 15.
    const SeqTrack& t1 = *sq.SeqC(0);
    const int y = t1.SliderTop() + 80;
    const QImage buff = view.Picture();
    EXPECT_NE(buff.pixel(t1.SliderLeft()[15] + 13, y), buff.pixel(t1.SliderLeft()[1] + 13, y));
    // A selected step is drawn brighter than the same value unselected.
    const SeqTrack& t4 = *sq.SeqC(3);
    const int yb = t4.SliderTop() + 30; // above the bars: plain background
    EXPECT_GT(Lightness(buff, t4.SliderLeft()[4] + 13, yb), Lightness(buff, t4.SliderLeft()[0] + 13, yb));
}

TEST_F(ViewFixture, ScaledPanelRenders)
{
    QWidget host;
    host.resize(1725, 1005);
    auto* view = new SeqPanelView(TestSession(), TestCommands(), TestViews(), &host);
    view->SetBounds(0, 0, 1725, 1005);
    view->Panel().ScaleMe(1.5f);
    for (int i = 0; i < 64; ++i)
        view->Panel().SeqSetValue(i, (i * 37) % 126, false, false);
    host.show();
    const QImage shot = host.grab().toImage();
    ASSERT_TRUE(shot.save(Artifacts() + "/sequencer_panel_scaled.png"));
    EXPECT_EQ(view->Picture().size(), QSize(1725, 1005));
    EXPECT_EQ(view->FunBut(0)->geometry(), QRect(67, 123, 90, 22));
    EXPECT_EQ(view->Panel().SeqC(0)->SliderP()[0]->Width, 40);
}

// The send path of the editor, with the panel registered as the main window's and
// the MIDI output captured on the loopback.
class WiredFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSession().NewEditProgram();
        TestSession().EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
        StartValues::LoadLabels(TestSession().Run());
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested,
                         [](int source, int index, int kind, int nrpn, int value, bool flag) {
                             TestSession().Instrument().Edit(TestSession(), source, index, kind, nrpn, value, flag);
                         });
        TestViews().EditorWindow_SQ = [this] { return &view.Panel(); };
        hub = platform::LoopbackHub::Create();
        synth = hub->AddDestination("Rerez a4", [this](const Bytes& m) { Take(m); });
        miditest::OpenOutputTo(hub, "Rerez a4");
    }
    void TearDown() override
    {
        miditest::StopBackEnd();
        synth.reset();
        hub.reset();
        TestViews().Reset();
    }
    // Each complete NRPN as number=value.
    void Take(const Bytes& m)
    {
        if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
            return;
        parts.push_back(m[2]);
        if (parts.size() == 4) {
            nrpns.push_back(std::to_string(parts[0] * 128 + parts[1]) + "=" + std::to_string(parts[2] * 128 + parts[3]));
            parts.clear();
        }
    }
    int Byte(int i) const { return (*TestSession().EditProgram()->Data())[size_t(i)]; }

    SeqPanelView view{TestSession(), TestCommands(), TestViews()};
    std::vector<int> parts;
    std::vector<std::string> nrpns;
    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackDestination> synth;
};

TEST_F(WiredFixture, TrackResetGoesToMaximumAndBack)
{
    for (int t : {0, 2}) {
        const int top = t == 0 ? 127 : 126;
        nrpns.clear();
        ParameterPaths::ResetTrack(TestSession().EditProgram(), TestSession().Run(), TestViews(), t); // all 0: every step to its maximum
        std::vector<std::string> expected;
        for (int s = 0; s < 16; ++s) {
            const int p = 120 + 16 * t + s;
            expected.push_back(std::to_string(p) + "=" + std::to_string(top));
            EXPECT_EQ(Byte(p), top);
            EXPECT_EQ(view.Panel().SeqC(t)->StepValue(s), top);
        }
        EXPECT_EQ(nrpns, expected) << "track " << t;
        nrpns.clear();
        ParameterPaths::ResetTrack(TestSession().EditProgram(), TestSession().Run(), TestViews(), t); // any step above 0: all to 0
        ASSERT_EQ(nrpns.size(), 16u);
        for (int s = 0; s < 16; ++s) {
            const int p = 120 + 16 * t + s;
            EXPECT_EQ(nrpns[size_t(s)], std::to_string(p) + "=0");
            EXPECT_EQ(Byte(p), 0);
            EXPECT_EQ(view.Panel().SeqC(t)->StepValue(s), 0);
        }
    }
}

TEST_F(WiredFixture, MouseEditReachesProgramAndWire)
{
    SeqPanel& sq = view.Panel();
    // The step button of track 2, step 0, then a slider drag on step 1.
    sq.EventMouseDown(137 + 10, 167 + 5, false);
    sq.EventMouseUp(137 + 10, 167 + 5);
    sq.EventMouseDown(137 + 28 + 10, 167 + 100, false);
    sq.EventMouseDrag(137 + 28 + 10, 167 + 43);
    sq.EventMouseUp(137 + 28 + 10, 167 + 43);
    EXPECT_EQ(nrpns, (std::vector<std::string>{"136=126", "137=100"}));
    EXPECT_EQ(Byte(136), 126);
    EXPECT_EQ(Byte(137), 100);
    // Nothing goes out while the program itself updates the views.
    TestSession().SetQuiet(1);
    sq.SeqSetValue(5, 40, true, true);
    TestSession().SetQuiet(0);
    EXPECT_EQ(nrpns.size(), 2u);
    EXPECT_EQ(Byte(125), 40);
}

// The tempo knob as drawn: the wheel and a vertical drag reach the wire; the knob itself shows
// only what the send path gives back (nothing here), so the drag counts from its value.
TEST_F(WiredFixture, KnobWheelAndDragReachTheWire)
{
    TestSession().Prefs().ControlPrefs[0] = 1; // wheel step
    TestSession().Prefs().ControlPrefs[1] = 1; // vertical drag
    SeqPanel& sq = view.Panel();
    sq.ParSetValue(4, 120, false, false);
    const ParameterControl::Place tempo = sq.KnobPlace(4);
    sq.EventMouseMove(tempo.Left + 20, tempo.Top + 20);
    sq.EventMouseWheel(0, 0, 0, 1);
    EXPECT_EQ(nrpns, std::vector<std::string>{"91=121"});
    EXPECT_EQ(Byte(101), 121);
    EXPECT_EQ(sq.Knobs()[4]->CurrentValue(), 120);

    nrpns.clear();
    EXPECT_TRUE(sq.EventMouseDown(tempo.Left + 20, tempo.Top + 20, false));
    sq.EventMouseDrag(tempo.Left + 20, tempo.Top + 10);
    sq.EventMouseUp(tempo.Left + 20, tempo.Top + 10);
    EXPECT_EQ(nrpns, std::vector<std::string>{"91=130"});
    EXPECT_EQ(Byte(101), 130);
}

} // namespace
