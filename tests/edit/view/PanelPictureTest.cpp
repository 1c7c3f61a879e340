#include "support/FakeEditorCommands.h"
#include "edit/PanelFixture.h"
#include "support/TestCommands.h"
#include "support/TestProgramHooks.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/NrpnStatus.h"
#include "controls/view/ControlPaintCache.h"
#include "controls/view/EnvelopeGraphControl.h"
#include "controls/view/ParameterControlPaint.h"
#include "controls/view/ParameterControlView.h"
#include "edit/ProgramDisplay.h"
#include "controls/view/ParameterControlViews.h"
#include "edit/view/FrontPanel.h"
#include "controls/view/FrameUpdates.h"
#include "controls/view/ZeltDraw.h"
#include "controls/view/ZeltLabel.h"
#include "base/TestSeams.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QBackingStore>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QRegion>
#include <QtTest/QTest>
#include <cstdlib>
#include <vector>

namespace {

QString ArtifactsDir()
{
    const char* build = std::getenv("ZOR_BUILD_DIR");
    QDir dir(QString::fromLocal8Bit(build && *build ? build : "."));
    dir.mkpath(QStringLiteral("artifacts"));
    return dir.filePath(QStringLiteral("artifacts"));
}

// Share of pixels in a rectangle whose colour differs from the given one.
double Differing(const QImage& img, const QRect& r, QRgb colour)
{
    int diff = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            if ((img.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                ++diff;
    return all ? double(diff) / all : 0;
}

class PanelPicture : public PanelFixture {
protected:
    // The views the panels of a test draw, as the editor's windows share them.
    ParameterControlViews controls{TestSession()};
    void SetUp() override
    {
        PanelFixture::SetUp();
        ParameterTable::BuildControls(TestSession().Controls(), TestSession().Instrument(), TestSession().Run());
        NameCategories(TestSession(), [](int) { return std::string("Pads"); });
        TestSession().EditProgram()->SetName("Glass Choir");
        (*TestSession().EditProgram()->Data())[117] = 3; // a category the library names
        TestSession().Reception().SetCurrentBank(1);
        TestSession().Reception().SetCurrentProgram(41);
    }
};

} // namespace

TEST_F(PanelPicture, RenderedOffscreenAtScaleOneAndOnePointFive)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    TestViews().EditorWindow_EA = [&] { return &panel; };
    panel.show();
    QCoreApplication::processEvents();
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    QCoreApplication::processEvents();

    const QRgb box = qRgb(0x24, 0x24, 0x24);
    for (const float scale : {1.0f, 1.5f}) {
        if (scale != 1.0f) {
            panel.SetBounds(0, 0, int(1150 * scale), int(670 * scale));
            panel.ScaleMe(scale);
            QCoreApplication::processEvents();
        }
        const QImage img = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString file = ArtifactsDir() + QStringLiteral("/EditACon_scale%1.png").arg(scale == 1.0f ? "1" : "1.5");
        ASSERT_TRUE(img.save(file)) << file.toStdString();
        ASSERT_EQ(img.width(), int(1150 * scale));
        ASSERT_EQ(img.height(), int(670 * scale));

        auto at = [&](int x, int y) { return QPoint(int(x * scale), int(y * scale)); };
        // An empty corner of the oscillator box is panel colour; the gap between boxes is not.
        EXPECT_EQ(img.pixel(at(640, 140)) & 0xFFFFFF, box & 0xFFFFFF);
        EXPECT_NE(img.pixel(at(8, 160)) & 0xFFFFFF, box & 0xFFFFFF);
        // The "LOW PASS FILTER" title is drawn in white over the box.
        EXPECT_GT(Differing(img, QRect(at(21, 170), at(120, 181)), box), 0.05);
        // The first knob has its picture on the panel.
        const auto* knob = controls.At(0);
        EXPECT_GT(Differing(img, QRect(knob->Left(), knob->Top(), knob->Width(), knob->Height()), box), 0.05);
        // The envelope graph covers its frame's window.
        EXPECT_GT(Differing(img, QRect(at(350, 175), at(560, 245)), box), 0.05);
    }
    EXPECT_TRUE(sent.empty());
}

// A burst of received values of one knob: nothing is drawn as they arrive; at the next frame
// the knob is drawn once, with the last value, and only the knob's place goes to the screen
// (from the panel's picture, or by a paint event).
TEST_F(PanelPicture, ABurstOfValuesDrawsTheKnobOnceAndRepaintsOnlyItsPlace)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrameUpdates::Pending(); }, 5000));
    struct Repaints : QObject {
        QRegion Region;
        int Count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) {
                ++Count;
                Region += static_cast<QPaintEvent*>(e)->region();
            }
            return false;
        }
    } seen;
    panel.installEventFilter(&seen);
    ParameterControlView& knob = *controls.At(0);
    const unsigned before = knob.Paintings();

    for (int v = 0; v < 50; ++v)
        panel.ParSetValue(0, v, false, true);
    EXPECT_EQ(knob.Paintings() - before, 0u) << "a value drew the knob as it arrived";
    ASSERT_TRUE(FrameUpdates::Pending());
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrameUpdates::Pending(); }, 5000));
    for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
        if (s.Widget == &panel) {
            ++seen.Count;
            seen.Region += s.Rect;
        }
    QCoreApplication::processEvents();
    EXPECT_EQ(knob.Paintings() - before, 1u);
    EXPECT_EQ(seen.Count, 1);
    const auto r = panel.ControlRect(0);
    EXPECT_EQ(seen.Region, QRegion(r.Left, r.Top, r.Width, r.Height));
    EXPECT_EQ(TestSession().Control(0)->CurrentValue(), 49);
    // What the panel shows is the knob drawn afresh for that value.
    ParameterControlView fresh(knob);
    fresh.ScaleMe(fresh.Scale()); // a blank picture of its own
    ParameterControlPaint::Paint(fresh);
    EXPECT_EQ(panel.Buffer().copy(r.Left, r.Top, r.Width, r.Height), ParameterControlPaint::Image(fresh).copy());
}

// A frame compares with the window only where the panel drew since the window took its
// pixels: the window must show the panel's picture after every frame, for values shown at
// once, for a value drawn without a mark of its own (drawn by another control's frame, shown
// by a later one) and after the panel was painted whole.
TEST_F(PanelPicture, TheWindowShowsThePanelsPictureAfterEveryFrame)
{
    // A knob film whose frames differ all over, so that a knob's ground changes with its value.
    QImage strip(61 * 49, 48, QImage::Format_ARGB32_Premultiplied);
    for (int k = 0; k < 61; ++k)
        QPainter(&strip).fillRect(QRect(49 * k, 0, 49, 48), QColor(4 * k, 0x80, 0xFF - 4 * k));
    TestSeams::SetKnobFilm(controls.PaintCache(), strip);
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrameUpdates::Pending(); }, 5000));
    QBackingStore* store = panel.backingStore();
    ASSERT_TRUE(store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
    const auto set = [&](int index, int step, bool shown) {
        const ParameterControl& c = *TestSession().Control(index);
        panel.ParSetValue(index, c.Min() + step % (c.Max() - c.Min() + 1), false, shown);
    };
    // Knobs the frame puts on screen from the panel's picture (no other widget over them).
    const auto frameShows = [&](int index) {
        for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
            if (s.Widget == &panel && s.Rect.contains(panel.ControlRect(index).Left + 1, panel.ControlRect(index).Top + 1))
                return true;
        return false;
    };
    std::vector<int> knobs;
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl && knobs.size() < 2; ++i)
        if (const ParameterControl* c = TestSession().Control(i); c && c->ControlType() == ParameterControl::TypeKnob
                                                                  && panel.ControlRect(i).Left != 0) {
            set(i, 0, true);
            FrameUpdates::HandOut();
            QCoreApplication::processEvents();
            if (frameShows(i))
                knobs.push_back(i);
        }
    ASSERT_EQ(knobs.size(), 2u);
    const auto shows = [&](int index) {
        const auto r = panel.ControlRect(index);
        const QRect place(r.Left, r.Top, r.Width, r.Height);
        const QImage& window = *static_cast<const QImage*>(store->paintDevice());
        return window.copy(place.translated(panel.mapTo(panel.window(), QPoint()))).convertToFormat(QImage::Format_RGB32)
               == panel.Buffer().copy(place).convertToFormat(QImage::Format_RGB32);
    };
    const int a = knobs[0], b = knobs[1];
    for (const int step : {10, 11, 70, 3}) {
        set(a, step, true);
        FrameUpdates::HandOut();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shows(a)) << step;
    }
    set(b, 0, true);
    FrameUpdates::HandOut();
    QCoreApplication::processEvents();
    set(b, 126, false); // drawn into the panel with a's frame, not shown
    set(a, 64, true);
    FrameUpdates::HandOut();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shows(a));
    set(b, 125, true); // the same film frame as the value drawn, another than the one shown
    FrameUpdates::HandOut();
    ASSERT_TRUE(frameShows(b));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shows(a) && shows(b)) << "the value drawn before and not shown";
    panel.repaint();
    for (const int step : {0, 1, 127}) {
        set(a, step, true);
        set(b, step + 5, true);
        FrameUpdates::HandOut();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shows(a) && shows(b)) << "after the panel was painted whole, " << step;
    }
}

// New values are drawn into the panel control by control, leaving a caption beside its
// picture as it was drawn: the panel must then be what drawing it whole shows.
TEST_F(PanelPicture, ValuesDrawnOneByOneGiveThePanelDrawnWhole)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    panel.show();
    QCoreApplication::processEvents();
    auto whole = [&] {
        FrontPanel again(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
        again.show();
        QCoreApplication::processEvents();
        return again.Buffer().copy();
    };
    auto setAll = [&](int step) {
        for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; ++i)
            if (ParameterControl* c = TestSession().Control(i))
                panel.ParSetValue(i, (c->Min() + step * 37 + i) % (c->Max() - c->Min() + 1) + c->Min(), false, false);
        panel.DrawPending();
    };
    setAll(1);
    EXPECT_TRUE(panel.Buffer() == whole()) << "new values";
    setAll(2);
    EXPECT_TRUE(panel.Buffer() == whole()) << "new values again";
}

// Once the panel has made its stamps ahead, a value received or sent shows its knob's text and
// the status line's from stamps already made, on the knob's ground already drawn: nothing is
// stamped or drawn afresh while it is drawn.
TEST_F(PanelPicture, StampsMadeAheadCoverTheValuesAndTheStatusLine)
{
    auto& grounds = controls.PaintCache().Grounds();
    grounds.clear();
    // Start from a cache that has forgotten the stamps of the tests before.
    for (size_t last = 0; ZeltDraw::StampCount() >= last;) {
        last = ZeltDraw::StampCount();
        ZeltDraw::SystemStamp(10, false, QString::number(last) + "y", 0xFFFFFFFFu, {});
    }
    ZeltLabel status(TestSession().Profile());
    status.SetBounds(997, 4, 180, 14);
    status.InitializeMe("Trn", "System", 10, 0xFFFFFF, false, 0, 0x000000);
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), &status);
    panel.show();
    // The warming works a slice per turn of the event loop.
    for (int turns = 0; panel.Warming() && turns < 100000; ++turns)
        QCoreApplication::processEvents();
    ASSERT_FALSE(panel.Warming());
    ASSERT_LT(ZeltDraw::StampCount(), ZeltDraw::StampLimit * 3 / 4) << "the warming stopped short";
    int shown = 0;
    for (int i = FrontPanelLayout::FirstControl; i <= FrontPanelLayout::LastControl; i += 7) {
        const ParameterControl* c = TestSession().Control(i);
        if (!c || c->ControlType() != ParameterControl::TypeKnob)
            continue;
        for (const int v : {c->Min(), (c->Min() + c->Max()) / 2, c->Max()}) {
            const size_t before = ZeltDraw::StampCount();
            const size_t groundsBefore = grounds.size();
            panel.ParSetValue(i, v, false, true);
            panel.DrawPending();
            for (const bool received : {true, false}) {
                status.Caption(NrpnStatus::Text(received, c->Nrpn(), v));
                status.Picture();
            }
            EXPECT_EQ(ZeltDraw::StampCount(), before) << "control " << i << " value " << v;
            EXPECT_EQ(grounds.size(), groundsBefore) << "a ground drawn for control " << i << " value " << v;
            ++shown;
        }
    }
    EXPECT_GT(shown, 6);
    // The envelope graphs' filled areas and lines: a value of any stage draws no new shape.
    auto* graph = dynamic_cast<EnvelopeGraphControl*>(panel.FilterEnvelope());
    ASSERT_TRUE(graph);
    const size_t fills = graph->FillsMade(), strokes = graph->StrokesMade();
    for (int stage = 0; stage < 4; ++stage) {
        const int kept = stage == 2 ? graph->ValueY()[2] : graph->ValueX()[size_t(stage == 3 ? 4 : stage + 1)];
        for (const int v : {0, 63, 127}) {
            graph->SetValue(stage, v);
            panel.DrawPending();
        }
        graph->SetValue(stage, kept);
        panel.DrawPending();
    }
    EXPECT_EQ(graph->FillsMade(), fills);
    EXPECT_EQ(graph->StrokesMade(), strokes);
}

// A received value of an envelope's knob draws its graph into the panel's picture: the frame
// puts the knob and the part of the graph that changed on screen from there, the graph's own
// widget and the panel paint nothing, and the window then shows the graph as drawn.
TEST_F(PanelPicture, AnEnvelopeValueDrawsItsGraphIntoThePanelsPicture)
{
    FrontPanel panel(TestSession(), NoOpLinks(), TestCommands(), controls, TestViews(), nullptr);
    TestViews().EditorWindow_EA = [&] { return &panel; };
    // Shown as the main window's panel, which received values reach.
    struct MainPanelOnly final : EditViews::Panels {
        explicit MainPanelOnly(FrontPanel& main) : main_(main) {}
        EditViews::ProgramPanel* MainProgramPanel() const override { return &main_; }
        EditViews::SequencerPanel* MainSequencerPanel() const override { return nullptr; }
        EditViews::ProgramPanel* PopupProgramPanel() const override { return nullptr; }
        EditViews::SequencerPanel* PopupSequencerPanel() const override { return nullptr; }
        FrontPanel& main_;
    } shownOn(panel);
    QObject follows;
    QObject::connect(&TestSession(), &EditSession::ParameterChanged, &follows, [&shownOn](int index, int value, int origin) {
        TestSession().Instrument().ShowParameter(TestSession(), shownOn, index, value, origin);
    });
    panel.show();
    QCoreApplication::processEvents();
    ProgramDisplay::Display(TestSession(), TestViews(), *TestSession().EditProgram(), false);
    FrameUpdates::HandOut();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrameUpdates::Pending(); }, 5000));
    auto* graph = dynamic_cast<EnvelopeGraphControl*>(panel.FilterEnvelope());
    ASSERT_TRUE(graph);
    QBackingStore* store = panel.backingStore();
    ASSERT_TRUE(store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
    struct Paints : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            Count += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    panel.installEventFilter(&paints);
    graph->installEventFilter(&paints);
    const QRect box(graph->pos() + QPoint(graph->GraphLeft(), graph->GraphTop()), QSize(graph->GraphWidth(), graph->GraphHeight()));
    // The filter envelope's attack, decay, sustain and release; some with the resonance knob in
    // the same frame, whose rows the graph shares (the frame's region then cuts the graph's part
    // into bands).
    struct Value {
        int nrpn, value, resonance;
    };
    const Value values[] = {{23, 90, -1}, {24, 20, -1}, {25, 127, -1}, {26, 70, -1}, {23, 5, -1},
                            {25, 0, -1},  {26, 0, -1},  {23, 60, 100}, {24, 90, 3},  {26, 30, 64}};
    for (const auto& [nrpn, value, resonance] : values) {
        TestSession().ReceiveNrpn(nrpn, value);
        if (resonance >= 0)
            TestSession().ReceiveNrpn(16, resonance);
        ASSERT_TRUE(FrameUpdates::Pending());
        FrameUpdates::HandOut();
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.Count, 0) << nrpn << " " << value;
        bool graphShown = false;
        for (const FrameUpdates::Shown& s : FrameUpdates::LastShown())
            graphShown = graphShown || (s.Widget == &panel && box.intersects(s.Changed));
        EXPECT_TRUE(graphShown) << nrpn << " " << value;
        EXPECT_TRUE(panel.Buffer().copy(box) == graph->Picture()) << nrpn << " " << value;
        EnvelopeGraphControl fresh;
        fresh.SetValueS(graph->ValueX()[1], graph->ValueX()[2], graph->ValueY()[2], graph->ValueX()[4]);
        EXPECT_TRUE(graph->Picture() == fresh.Picture()) << "drawn in parts: " << nrpn << " " << value;
        const QImage& window = *static_cast<const QImage*>(store->paintDevice());
        EXPECT_TRUE(window.copy(box.translated(panel.mapTo(panel.window(), QPoint()))).convertToFormat(QImage::Format_RGB32)
                    == graph->Picture().convertToFormat(QImage::Format_RGB32))
            << nrpn << " " << value;
    }
    // Painted whole, the panel shows the graph as the frames left it.
    const QImage shown = panel.Buffer().copy(box);
    panel.repaint();
    EXPECT_TRUE(panel.grab().toImage().copy(box).convertToFormat(QImage::Format_RGB32) == shown.convertToFormat(QImage::Format_RGB32));
}
