#include "ForwardingGenerators.h"
#include "support/FakeEditorCommands.h"
#include "support/TestSession.h"
#include "GenFixture.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "edit/EditorCommand.h"
#include "edit/EditorCommands.h"
#include "generators/PadApply.h"
#include "generators/PadPresets.h"
#include "generators/view/MousePad.h"
#include "generators/view/MousePadOwner.h"
#include "app/view/EditorWiring.h"
#include "generators/view/PadControl.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "model/NrpnMessage.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "app/App.h"
#include "app/UserFiles.h"
#include "support/MidiTestSupport.h"
#include "support/Child.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <map>

namespace {

// The parameters' highest values as the session has them; what goes out is recorded.
struct Recorded : PadApply::Parameters {
    explicit Recorded(std::map<int64_t, int64_t>& max) : Max(max) {}
    int64_t MaxOf(int64_t byte) override { return Max[byte]; }
    void Send(int64_t byte, int64_t value) override { Sent.emplace_back(byte, value); }
    std::map<int64_t, int64_t>& Max;
    std::vector<std::pair<int64_t, int64_t>> Sent;
};

class Pad : public GenTest {
protected:
    void SetUp() override
    {
        GenTest::SetUp();
        for (size_t i = 0; i < TestSession().Controls().size(); ++i)
            if (TestSession().Controls()[i])
                maxOf[int64_t(i)] = TestSession().Controls()[i]->Max();
    }
    std::map<int64_t, int64_t> maxOf;
    // Generator entry that drives a parameter byte.
    static int64_t EntryOf(const PadPresets& p, int64_t byte)
    {
        for (size_t e = 0; e < p.Engine().EntryParameter().size(); ++e)
            if (p.Engine().EntryParameter()[e] == byte)
                return int64_t(e);
        return -1;
    }
};

Bytes RecordOf(const std::string& name, std::array<uint8_t, 8> entries)
{
    Bytes b(100, 0);
    std::copy(name.begin(), name.end(), b.begin());
    for (size_t i = 0; i < 4; ++i) {
        b[60 + i * 10] = entries[i * 2];
        b[61 + i * 10] = entries[i * 2 + 1];
    }
    return b;
}

}

TEST_F(Pad, FactoryPresetsAndTheirPadRecords)
{
    PadPresets p(*shipped);
    EXPECT_EQ(p.Size(), 4);
    EXPECT_EQ(p.FactorySize(), 4);
    EXPECT_EQ(p.GetPadName(), "VCO 1-2 Shaping");
    EXPECT_EQ((std::array<int64_t, 4>{p.GetPadXa(), p.GetPadXb(), p.GetPadYa(), p.GetPadYb()}),
              (std::array<int64_t, 4>{2, 13, 7, 8}));

    Bytes want(100, 0);
    const std::string name = "VCO 1-2 Shaping";
    std::copy(name.begin(), name.end(), want.begin());
    want[61] = 0x02; // X-A
    want[71] = 0x07; // Y-A
    want[81] = 0x0D; // X-B
    want[91] = 0x08; // Y-B
    EXPECT_EQ(p.PadCollect(), want);

    p.SetCurPad(1); // "LPF Feedback": Y-B none
    const Bytes lpf = p.PadCollect();
    EXPECT_EQ(lpf[90], 0xFF);
    EXPECT_EQ(lpf[91], 0xFF);
    EXPECT_EQ(lpf[81], 20);

    // Entry 15 drives byte 16; none and entries past the list drive nothing.
    EXPECT_EQ(p.ParPadXa(), 16);
    EXPECT_EQ(p.ParPadYb(), -1);
    p.SetPadXa(185);
    EXPECT_EQ(p.ParPadXa(), -1);
}

TEST_F(Pad, ReadingPadRecords)
{
    PadPresets p(*shipped);
    p.PadAdd(Bytes(99, 0x41));
    EXPECT_EQ(p.Size(), 4) << "a short record adds nothing";
    EXPECT_EQ(p.GetCurPad(), 0);

    Bytes longOne = RecordOf("Lead", {0x27, 0x10, 0x27, 0x11, 0xFF, 0xFF, 0x00, 0x00});
    longOne.resize(120, 0x55);
    p.PadAdd(longOne);
    EXPECT_EQ(p.GetCurPad(), 5);
    EXPECT_EQ(p.GetPadName(), "Lead");
    EXPECT_EQ(p.GetPadXa(), 10000);
    EXPECT_EQ(p.GetPadYa(), -1);
    EXPECT_EQ(p.GetPadXb(), -1);
    EXPECT_EQ(p.GetPadYb(), 0);

    p.PadAdd(Bytes(100, 0)); // empty name, entry 0 everywhere
    EXPECT_EQ(p.GetPadName(), "");
    EXPECT_EQ(p.GetPadXa(), 0);
    EXPECT_EQ(p.PadCollect(), Bytes(100, 0));

    p.AddPreset(std::string(70, 'n'), 1, 2, 3, 4);
    p.SetCurPad(p.Size());
    const Bytes cut = p.PadCollect();
    p.PadAdd(cut);
    EXPECT_EQ(p.GetPadName(), std::string(60, 'n'));
}

TEST(PadValues, SinglePrecisionScale)
{
    struct Case { int64_t max, x, value; };
    for (const Case c : {Case{127, 1, 0}, {127, 2, 1}, {127, 85, 63}, {127, 169, 126}, {127, 170, 127},
                         {1, 169, 0}, {1, 170, 1}, {254, 85, 127}, {216, 170, 216}, {217, 170, 216}})
        EXPECT_EQ(PadApply::SlotValue(c.x, c.max), c.value) << "max " << c.max << " x " << c.x;
}

TEST_F(Pad, APairGoesOutWholeWhenItsFirstValueChanges)
{
    PadPresets p(*shipped);
    p.SetCurPad(2); // "Amp Envelope": X-A 33, X-B 34, Y-A 36, Y-B 30
    Recorded params{maxOf};
    std::vector<std::pair<int64_t, int64_t>>& sent = params.Sent;
    PadApply a{params};
    const std::vector<int64_t> order = {p.ParPadXa(), p.ParPadXb(), p.ParPadYa(), p.ParPadYb()};
    auto at = [&](size_t slot, int64_t position) {
        return std::make_pair(order[slot], PadApply::SlotValue(position, maxOf[order[slot]]));
    };

    EXPECT_TRUE(a.PadDrag(170, 0, p));
    EXPECT_EQ(sent, (std::vector<std::pair<int64_t, int64_t>>{at(0, 170), at(1, 170), at(2, 170), at(3, 170)}));

    sent.clear();
    EXPECT_FALSE(a.PadDrag(170, 0, p)) << "nothing changed: nothing sent, no repaint";
    EXPECT_TRUE(sent.empty());

    // A purely vertical drag sends the Y pair only.
    EXPECT_TRUE(a.PadDrag(170, 50, p));
    EXPECT_EQ(sent, (std::vector<std::pair<int64_t, int64_t>>{at(2, 120), at(3, 120)}));

    // Only X-B assigned: the unassigned X-A reads -x, so every x change sends X-B.
    p.SetPadXa(-1);
    p.SetPadYa(-1);
    p.SetPadYb(-1);
    sent.clear();
    a.PadDrag(100, 50, p);
    a.PadDrag(99, 50, p);
    EXPECT_EQ(sent, (std::vector<std::pair<int64_t, int64_t>>{at(1, 100), at(1, 99)}));

    // Nothing assigned: nothing goes out, the cross-hair still follows.
    p.SetPadXb(-1);
    sent.clear();
    EXPECT_TRUE(a.PadDrag(98, 40, p));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(a.PadX(), 98);
    EXPECT_EQ(a.PadY(), 40);
}

TEST_F(Pad, ASecondSlotWaitsForTheFirstSlotOfItsPair)
{
    PadPresets p(*shipped);
    const int64_t twoValued = [&] {
        for (auto [byte, max] : maxOf)
            if (max == 1 && EntryOf(p, byte) >= 0)
                return byte;
        return int64_t(-1);
    }();
    ASSERT_GE(twoValued, 0);
    p.SetPadXa(EntryOf(p, twoValued));
    p.SetPadXb(15); // Mix, 0..127
    p.SetPadYa(-1);
    p.SetPadYb(-1);
    Recorded params{maxOf};
    std::vector<std::pair<int64_t, int64_t>>& sent = params.Sent;
    PadApply a{params};
    // X-A reads 0 below 170, as remembered from the start: Mix waits though it moves.
    a.PadDrag(85, 0, p);
    a.PadDrag(120, 0, p);
    EXPECT_TRUE(sent.empty());
    a.PadDrag(170, 0, p);
    a.PadDrag(100, 0, p);
    EXPECT_EQ(sent, (std::vector<std::pair<int64_t, int64_t>>{{twoValued, 1}, {16, 127}, {twoValued, 0}, {16, 74}}));
}

// ---- the pad window through the shipped wiring ----

class PadWindow : public Pad {
protected:
    void SetUp() override
    {
        Pad::SetUp();
        TestSession().NewEditProgram();
        TestSession().EditProgram()->SetData(Bytes(256, 0));
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
    }
    void TearDown() override
    {
        own.reset();
        TestApp().DropWiring(); // the shipped pad window goes with its owner
        Pad::TearDown();
    }
    // The window the shipped X-Y PAD command opened.
    MousePad* Shipped() const { return wiring->XYPad().Window(); }
    static uint8_t Edit(int byte) { return (*TestSession().EditProgram()->Data())[size_t(byte)]; }
    static void Drag(PadControl* pad, int x, int y)
    {
        QWidget* c = &Child<QWidget>(*pad, "P_A_D");
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(x, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), c->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(c, &move);
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x, y));
    }
    static void wheel(QWidget* w, int dy)
    {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, dy), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
    // The preference folder holds the pad file only.
    struct PadFile : ForwardingGenerators {
        explicit PadFile(PadWindow& t) : t(t) {}
        std::optional<Bytes> PrefLoadBin(const std::string& name) override
        {
            ++t.reads;
            EXPECT_EQ(name, "soundPad.prfn");
            return t.file;
        }
        void PrefSaveBin(const std::string& name, const Bytes& b) override
        {
            EXPECT_EQ(name, "soundPad.prfn");
            t.written.push_back(b);
        }
        PadWindow& t;
    };
    // The NRPN messages the instrument received since the last call, as (number, value).
    std::vector<std::pair<int, int>> Nrpns()
    {
        Bytes all;
        for (const Bytes& b : rig.Received())
            all.insert(all.end(), b.begin(), b.end());
        rig.timeline->clear();
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; i + 12 <= all.size(); i += 12) {
            EXPECT_EQ(Bytes(all.begin() + long(i), all.begin() + long(i) + 12),
                      Nrpn::Message(0, all[i + 2] * 128 + all[i + 5], all[i + 8] * 128 + all[i + 11]));
            out.emplace_back(all[i + 2] * 128 + all[i + 5], all[i + 8] * 128 + all[i + 11]);
        }
        EXPECT_EQ(all.size() % 12, 0u);
        return out;
    }
    // Opens the pad window on the faked preference folder, as the X-Y PAD command opens it.
    void OpenPad()
    {
        if (!own)
            own = std::make_unique<MousePadOwner>(files, std::make_shared<ForwardingGeneratorWindow>());
        own->Show();
    }
    std::unique_ptr<MousePadOwner> own;
    std::shared_ptr<PadFile> files = std::make_shared<PadFile>(*this);
    miditest::LoopbackRig rig;
    std::optional<Bytes> file;
    int reads = 0;
    std::vector<Bytes> written;
};

TEST_F(PadWindow, XYPadCommandOpensTheWindowWhichDrivesTheEditProgram)
{
    EXPECT_TRUE(TestApp().Wiring());
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), EditorCommand::XYPad, 0, 0);
    MousePad* w = Shipped();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "X-Y Pad");
    EXPECT_EQ(w->size(), QSize(212, 372));
    PadControl* pad = &Child<PadControl>(*w, "PadC");
    EXPECT_EQ(Child<QWidget>(*pad, "P_A_D").geometry(), QRect(7, 4, 170, 170));
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "VCO 1-2 Shaping");
    EXPECT_EQ(Child<CommandButton>(*pad, "Pad_X_assign_B").Caption(), "Glide Mode");

    // Tempo 30..250 on X-A: low positions are raised to 30, the right edge gives 250.
    PadPresets& pc = pad->PresetList();
    pad->SetPadXA(EntryOf(pc, 101));
    pad->SetPadXB(-1);
    pad->SetPadYA(-1);
    pad->SetPadYB(-1);
    Child<LedCheck>(*pad, "ResetB").SetValue(false);
    Drag(pad, 400, 50);
    EXPECT_EQ(Edit(101), 250);
    Drag(pad, -10, 50);
    EXPECT_EQ(Edit(101), 30);
    EXPECT_EQ(pad->Applied().PadX(), 0);

    // Wheel: up from none gives entry 0, horizontal-only does nothing, clamped at 168.
    pad->SetPadXA(-1);
    wheel(&Child<CommandButton>(*pad, "Pad_X_assign_A"), 120);
    EXPECT_EQ(pad->PresetList().GetPadXa(), 0);
    wheel(&Child<CommandButton>(*pad, "Pad_X_assign_A"), 0);
    EXPECT_EQ(pad->PresetList().GetPadXa(), 0);
    pad->SetPadXA(168);
    wheel(&Child<CommandButton>(*pad, "Pad_X_assign_A"), 120);
    EXPECT_EQ(pad->PresetList().GetPadXa(), 168);
    wheel(&Child<CommandButton>(*pad, "Presets"), 120);
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "LPF Feedback");
    wheel(&Child<CommandButton>(*pad, "Presets"), -120);
    wheel(&Child<CommandButton>(*pad, "Presets"), -120);
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "VCO 1-2 Shaping");
}

// "VCO 1-2 Shaping": X-A Osc 1 Shape/PW (NRPN 2, 0..103), X-B Glide Mode (NRPN 11, 0..3),
// Y-A Osc 2 Fine (NRPN 6, 0..100), Y-B Osc 2 Shape/PW (NRPN 7, 0..103).
TEST_F(PadWindow, ADragSendsEachPairWhenItsFirstValueChanges)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), EditorCommand::XYPad, 0, 0);
    ASSERT_TRUE(Shipped());
    PadControl* pad = &Child<PadControl>(*Shipped(), "PadC");
    ASSERT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "VCO 1-2 Shaping");
    Child<LedCheck>(*pad, "ResetB").SetValue(false);
    Nrpns();
    using Sent = std::vector<std::pair<int, int>>;

    Drag(pad, 85, 166);
    EXPECT_EQ(Nrpns(), (Sent{{2, 51}, {11, 1}, {6, 2}, {7, 2}}));
    // X-A moves on, Glide Mode goes with it unchanged; Y-B alone would move: no Y pair.
    Drag(pad, 86, 165);
    EXPECT_EQ(Nrpns(), (Sent{{2, 52}, {11, 1}}));
    Drag(pad, 86, 164);
    EXPECT_EQ(Nrpns(), (Sent{{6, 3}, {7, 3}}));
    EXPECT_EQ(Edit(8), 3);
}

// With "Timed reset" on a drag only keeps the position; the ticks apply it, and go on with
// the mouse at rest, so a slot assigned meanwhile counts at the next tick.
TEST_F(PadWindow, TicksApplyTheKeptPositionAndANewAssignmentAtRest)
{
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), EditorCommand::XYPad, 0, 0);
    ASSERT_TRUE(Shipped());
    PadControl* pad = &Child<PadControl>(*Shipped(), "PadC");
    Child<LedCheck>(*pad, "ResetB").SetValue(true);
    Nrpns();
    using Sent = std::vector<std::pair<int, int>>;

    Drag(pad, 400, -30);
    EXPECT_TRUE(Child<QTimer>(*pad, "TimePar").isActive());
    Child<QTimer>(*pad, "TimePar").stop(); // the test's own ticks from here
    EXPECT_TRUE(Nrpns().empty()) << "held for the tick";
    pad->TimeParAction();
    EXPECT_EQ(Nrpns(), (Sent{{2, 103}, {11, 3}, {6, 100}, {7, 103}}));
    pad->TimeParAction();
    EXPECT_TRUE(Nrpns().empty()) << "at rest, nothing changed";

    pad->SetPadXB(20); // Resonance: the pair's first value stays, nothing goes out
    pad->TimeParAction();
    EXPECT_TRUE(Nrpns().empty());
    pad->SetPadXA(15); // Mix, 0..127: a new first value sends the pair
    pad->TimeParAction();
    EXPECT_EQ(Nrpns(), (Sent{{13, 127}, {16, 127}}));
    EXPECT_EQ(Edit(16), 127);
    EXPECT_EQ(Edit(21), 127);
}

TEST_F(PadWindow, PadFileIsReadOnceAndWrittenAtQuitEvenWhenHidden)
{
    file = RecordOf("Lead", {0x00, 20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    file->resize(150, 0x33);
    OpenPad();
    MousePad* w = own->Window();
    ASSERT_TRUE(w);
    PadControl* pad = &Child<PadControl>(*w, "PadC");
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "Lead");
    EXPECT_EQ(Child<CommandButton>(*pad, "Pad_X_assign_A").Caption(), "Resonance");
    EXPECT_EQ(pad->PresetList().Size(), 5);

    w->close(); // the close box hides
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(own->Window(), w);
    EXPECT_TRUE(written.empty());
    OpenPad();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "Lead");

    pad->SetPadYA(7);
    w->close();
    TestSession().QuitSave().ExitConfirmed = true;
    w->CloseAtQuit();
    ASSERT_EQ(written.size(), 1u);
    Bytes want = RecordOf("Lead", {0x00, 20, 0x00, 7, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(written[0], want);
    w->CloseAtQuit();
    EXPECT_EQ(written.size(), 1u);
}

// The shipped X-Y PAD command: the window its close box hid comes back where it was, and the
// application's quit has it write its file in the preference folder, once.
TEST_F(PadWindow, ShippedCommandShowsTheOneWindowAndTheQuitWritesItsFileOnce)
{
    QTemporaryDir prefs;
    ASSERT_TRUE(prefs.isValid());
    struct Folders {
        explicit Folders(const QTemporaryDir& d) { RunFolders::OfThisRun().Config = d.path().toStdString() + "/"; }
        ~Folders() { RunFolders::OfThisRun().Config = {}; }
    } folders(prefs);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), EditorCommand::XYPad, 0, 0);
    MousePad* w = Shipped();
    ASSERT_TRUE(w);
    w->move(w->pos() + QPoint(40, 30));
    const QPoint at = w->pos();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), EditorCommand::XYPad, 0, 0);
    EXPECT_EQ(Shipped(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), at);

    Child<PadControl>(*w, "PadC").SetPadYA(7);
    const Bytes pad = Child<PadControl>(*w, "PadC").SavePad();
    TestSession().QuitSave().ExitConfirmed = true;
    const auto quit = [] {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    };
    quit();
    EXPECT_FALSE(w->isVisible());
    const MemoryBlock first = UserFiles::PreferenceFileLoadBin(TestSession(), MousePad::FileName);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, pad);
    const MemoryBlock mark = std::make_shared<Bytes>(Bytes{1, 2, 3});
    UserFiles::PreferenceFileSaveBin(TestSession(), MousePad::FileName, mark);
    quit();
    EXPECT_EQ(*UserFiles::PreferenceFileLoadBin(TestSession(), MousePad::FileName), *mark) << "written again";
}

// The presets are made with the pad, but a pad never opened saves a blank record until it loads
// one, as before it had any.
TEST_F(PadWindow, APadNeverOpenedSavesABlankRecordUntilItLoadsOne)
{
    ForwardingGeneratorWindow services;
    PadControl pad(*shipped, services);
    EXPECT_EQ(pad.SavePad(), Bytes(PadPresets::RecordSize, 0));
    const Bytes lead = RecordOf("Lead", {0x00, 20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    pad.LoadPad(lead);
    EXPECT_EQ(pad.SavePad(), lead);
    EXPECT_EQ(Child<CommandButton>(pad, "Presets").Caption(), "Lead");
}

TEST_F(PadWindow, ShortPadFileIsIgnored)
{
    file = Bytes(99, 0x41);
    OpenPad();
    ASSERT_TRUE(own->Window());
    EXPECT_EQ(Child<CommandButton>(Child<PadControl>(*own->Window(), "PadC"), "Presets").Caption(), "VCO 1-2 Shaping");
    EXPECT_EQ(Child<PadControl>(*own->Window(), "PadC").PresetList().Size(), 4);
    EXPECT_FALSE(own->Window()->PadRecord());
}
