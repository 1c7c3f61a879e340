/*
 * Drives the global settings window of two instrument models through the wired editor and compares
 * the MIDI that leaves it, byte for byte, over a loopback. User edits must go out as NRPN messages
 * and be kept in the session's MainPar; received values and dumps must fill the open window
 * without being sent back. The MIDI channel ties the window, the session and the MIDI setup window
 * together, so many checks follow one channel change through the three. A test usually opens the
 * window, calls sent() to drop the opening request, then acts and compares.
 */
#include "support/FakeEditorCommands.h"
#include "edit/PanelFixture.h"
#include "support/TestToolWindows.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "support/MidiTestSupport.h"
#include "app/view/AppView.h"
#include "app/view/EditorWiring.h"
#include "edit/view/EditorWindows.h"
#include "support/ModuleState.h"
#include "controls/view/CommandButton.h"
#include "midi/InstrumentGlobals.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "edit/view/MenuBarView.h"
#include "midi/PlayState.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentSysex.h"
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include "support/TestModels.h"
#include "support/Child.h"

using miditest::LoopbackRig;

namespace {

// The editor as the shipped start-up wires it, on the loopback MIDI system, serving the
// model the test names.
class ModelGlobals : public PanelFixture {
protected:
    // The model is settled here, before SetUp runs, because the wiring is built for one model and
    // handed to the base fixture.
    explicit ModelGlobals(int model) : PanelFixture(Wired(TestModels::Of(model))) {}
    // Starts from reset module state on channel 0, which is why the Keyboard tests expect nrpn(0,
    // ...) until they change the channel.
    void SetUp() override
    {
        PanelFixture::SetUp();
        ModuleState::ResetAll();
        TestSession().SetChannel(0);
        TestSession().Setup().DumpSkip.Set(false);
        TestLink().Ports().OutPortName = "Peer In";
        rig.Start();
        wiring = &CurrentWiring();
    }
    // The globals window goes first, while the wiring it was opened through is still up; the base
    // fixture and the module state follow. Deleting a null Live() is harmless, so a test that has
    // closed its window needs no special case.
    void TearDown() override
    {
        delete GlobalsWindow::Live(ShippedTools().Globals);
        // Objects passed to deleteLater wait for an event loop, and processEvents alone may leave
        // them pending, so they are flushed here before the fixture goes down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestApp().Setup().Destroy();
        PanelFixture::TearDown();
        ModuleState::ResetAll();
    }
    // Empties the record as it reads it, so each call returns just the messages since the previous
    // one. A bare sent() therefore serves to forget what came before.
    std::vector<Bytes> sent()
    {
        auto r = rig.Received();
        rig.timeline->clear();
        return r;
    }
    // Tells messages apart by length alone: the 5-byte requests are dropped and the 3-byte
    // controller messages stay. Activation can add a request at odd moments, which would upset an
    // exact comparison. Dropped messages are not checked at all.
    static std::vector<Bytes> WithoutRequests(std::vector<Bytes> got)
    {
        std::erase_if(got, [](const Bytes& b) { return b.size() > 3; });
        return got;
    }
    // Builds the four controller messages of one NRPN change: number high and low (99, 98), then
    // value high and low (6, 38), seven bits each. The channel counts from 0. For nrpn(1, 386, 16)
    // the status is 0xB1 and the data bytes are 99 3, 98 2, 6 0, 38 16, since 386 = 3 * 128 + 2.
    static std::vector<Bytes> nrpn(int channel, int number, int value)
    {
        const uint8_t st = uint8_t(0xB0 + channel);
        return {{st, 99, uint8_t(number >> 7)}, {st, 98, uint8_t(number & 127)}, {st, 6, uint8_t(value >> 7)},
                {st, 38, uint8_t(value & 127)}};
    }
    // Clicks the editor window's GLOBALS button, as the user does, and waits for the window.
    template <class W>
    W* OpenFromToolBar()
    {
        if (!editor)
            editor = &wiring->Windows().Main();
        editor->show();
        CommandButton* button = editor->TBar(6);
        EXPECT_EQ(button->Caption(), "GLOBALS");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 8));
        W* g = W::Live(wiring->Tools().Globals);
        // The wait matters because the window asks for its settings when it becomes active;
        // without it sent() could run too early. EXPECT is used since ASSERT cannot stand in a
        // function that returns a value, so callers must check the result for null themselves.
        if (g) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(g));
        }
        return g;
    }
    // Packs each value as two bytes, low four bits first, which keeps them below 0x80 as MIDI data
    // must be: 50 is 0x32 and goes in as 2, 3. Values must lie in 0..255. A value's position in
    // the list is its index in the window.
    static Bytes Dump(int model, const std::vector<int>& values)
    {
        Bytes m = {0xF0, 0x01, uint8_t(model), 0x0F};
        for (int v : values) {
            m.push_back(uint8_t(v & 15));
            m.push_back(uint8_t(v >> 4));
        }
        m.push_back(0xF7);
        return m;
    }
    // Call this before the click that opens the box. The box blocks the click until it is
    // answered, and the zero timer fires inside the box's own event loop. The text is copied to
    // boxText because the box may be gone once the click returns.
    void AnswerNextBox(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            boxText = box->text();
            box->button(button)->click();
        });
    }
    // Gives the index a control was built with, or -1 for a widget of another kind, such as a push
    // button. Indexes are unique only within one control type: a caption and a menu can both be 8.
    static int64_t IndexOf(QWidget* w)
    {
        if (auto* c = dynamic_cast<GlobalsCaption*>(w)) return c->Index();
        if (auto* c = dynamic_cast<GlobalsSlider*>(w)) return c->Index();
        if (auto* c = dynamic_cast<GlobalsMenu*>(w)) return c->Index();
        if (auto* c = dynamic_cast<GlobalsCheckBox*>(w)) return c->Index();
        if (auto* c = dynamic_cast<GlobalsValueText*>(w)) return c->Index();
        return -1;
    }

    LoopbackRig rig;
    // Null until OpenFromToolBar first runs, so a test may use it only after that call. It points
    // at a window owned elsewhere.
    EditorWindow* editor = nullptr;
    EditorWiring* wiring = nullptr;
    QString boxText;
};

class DesktopGlobals : public ModelGlobals {
protected:
    DesktopGlobals() : ModelGlobals(0x25) {}
};

class KeyboardGlobals : public ModelGlobals {
protected:
    KeyboardGlobals() : ModelGlobals(0x27) {}
};

// The third byte is the model number passed to the fixture, and Dump puts it in the same place.
// The fourth byte is 0x0E in a request and 0x0F in a dump.
const Bytes RequestDK = {0xF0, 0x01, 0x25, 0x0E, 0xF7};
const Bytes RequestKB = {0xF0, 0x01, 0x27, 0x0E, 0xF7};

// ---- Desktop ----

TEST_F(DesktopGlobals, DesktopWindowOpensFromTheEditorAsLaidOutAndAsksOnActivation)
{
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), "Global Settings");
    EXPECT_EQ(g->size(), QSize(562, 290));
    EXPECT_EQ(g->minimumSize(), g->maximumSize());
    EXPECT_TRUE(TestSession().GlobalsShown());
    // Opening sends nothing; becoming active asks once.
    EXPECT_EQ(sent(), std::vector<Bytes>{RequestDK});
    EXPECT_EQ(g->findChild<QPushButton*>("PushButton2"), nullptr);

    // Creation (tab) order and the indexes of each set.
    std::vector<int64_t> order;
    for (QWidget* w : g->Controls())
        order.push_back(IndexOf(w));
    // The one -1, at position 17, is PushButton1, the only control here without an index.
    const std::vector<int64_t> laidOut = {0, 1, 5, 12, 6, 0, 1, 2, 3, 7, 8, 9, 8, 4, 5, 9, 7, -1, 0, 1, 6, 2, 20, 20, 19, 14, 21};
    EXPECT_EQ(order, laidOut);
    EXPECT_EQ(g->Controls()[17], &Child<QPushButton>(*g, "PushButton1"));
    // Lookup goes by type as well as index: 6 is a check box on this model, so asking for a menu 6
    // gives null.
    EXPECT_EQ(g->Menu(6), nullptr);
    EXPECT_EQ(g->Slider(2), nullptr);
    // These controls exist and work but are hidden. isVisibleTo(g) looks at the control's own
    // state relative to the window, so the answer does not hang on whether the window itself is on
    // screen.
    for (QWidget* hidden : {(QWidget*)g->Menu(14), (QWidget*)g->CheckBox(21), (QWidget*)g->Slider(20), (QWidget*)g->ValueText(20),
                            (QWidget*)g->Caption(2), (QWidget*)g->Caption(19)})
        EXPECT_FALSE(hidden->isVisibleTo(g));
    EXPECT_EQ(g->Caption(7)->text(), "MIDI Out Select: ");
    EXPECT_EQ(g->Menu(8)->geometry(), QRect(393, 129, 149, 16));
    // Row 0 stands for all channels and rows 1 to 16 for the channels, so a row is one more than
    // the session's channel, which counts from 0.
    EXPECT_EQ(g->Menu(2)->count(), 17);
    EXPECT_EQ(g->Menu(14)->itemText(1), "Arp");
    EXPECT_EQ(g->Menu(9)->itemText(1), "MIDI Thru");

    // Return presses OK, which closes it; the menu item then makes a new one.
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(GlobalsWindow::Live(ShippedTools().Globals), nullptr);
    EXPECT_FALSE(TestSession().GlobalsShown());
    // Lets events left over from closing run first, so that the sent() after it also drops
    // whatever they put out.
    QApplication::processEvents();
    sent();
    Child<MenuBarView>(*editor, "MenuView").ActionNamed("MIDIGlobalSettings")->trigger();
    ASSERT_TRUE(GlobalsWindow::Live(ShippedTools().Globals));
    ASSERT_TRUE(QTest::qWaitForWindowActive(GlobalsWindow::Live(ShippedTools().Globals)));
    // The editor may become active between the two windows, late on a loaded machine, and
    // then asks for its own program: only the window's own requests are counted.
    std::vector<Bytes> got = sent();
    std::erase(got, Bytes{0xF0, 0x01, 0x25, 0x06, 0xF7});
    EXPECT_EQ(got, std::vector<Bytes>{RequestDK});
}

TEST_F(DesktopGlobals, DesktopEditsGoOutAsTheirNumbersAndTheChannelMovesWithTheInstrument)
{
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    // Channel 1 instead of the default 0 makes the status byte 0xB1, so a message sent on a fixed
    // channel 0 would fail.
    TestSession().SetChannel(1);
    sent();

    g->Slider(0)->setFocus();
    // The slider holds 0..24 and the text shows that value less 12. The raw slider value is what
    // goes out: 24 reads "12", and 0 reads "-12".
    QTest::keyClick(g->Slider(0), Qt::Key_End);
    EXPECT_EQ(g->ValueText(0)->text(), "12");
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 384, 24));
    QTest::keyClick(g->Slider(0), Qt::Key_Home);
    EXPECT_EQ(g->ValueText(0)->text(), "-12");
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 384, 0));

    // Each menu's last row goes out under its own number.
    const std::vector<std::pair<int, std::pair<int, int>>> lastRows = {
        {3, {388, 3}}, {4, {390, 2}}, {5, {391, 3}}, {8, {405, 1}}, {9, {406, 1}}};
    for (const auto& [index, expected] : lastRows) {
        QTest::keyClick(g->Menu(index), Qt::Key_End);
        EXPECT_EQ(WithoutRequests(sent()), nrpn(1, expected.first, expected.second)) << "menu " << index;
        EXPECT_EQ(TestSession().MainPar()[size_t(index)], expected.second);
    }
    // Check boxes, with no question either way.
    QTest::mouseClick(g->CheckBox(6), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 394, 1));
    QTest::mouseClick(g->CheckBox(6), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 394, 0));
    // The hidden balance tweak still goes out, as 403.
    g->Slider(20)->setValue(20);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 403, 20));

    // A new channel goes out on the one in use, and the editor follows the instrument to it.
    QTest::keyClick(g->Menu(2), Qt::Key_End);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(1, 386, 16));
    EXPECT_EQ(TestSession().Channel(), 15);
    EXPECT_EQ(TestSession().MainPar()[2], 16);
    QTest::keyClick(g->Slider(1), Qt::Key_Right);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(15, 385, 1));

    // So does a channel picked in the MIDI setup window.
    TestApp().Setup().Instance().MChannelChanged(5);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(15, 386, 5));
    EXPECT_EQ(TestSession().Channel(), 4);
    EXPECT_EQ(g->Menu(2)->currentIndex(), 16) << "a user's change is not written back into the window";

    // While the program fills the controls, nothing goes out.
    TestSession().SetQuiet(1);
    g->Slider(0)->setValue(5);
    g->Menu(3)->setCurrentIndex(0);
    g->CheckBox(7)->setChecked(true);
    TestSession().SetQuiet(0);
    EXPECT_EQ(g->ValueText(0)->text(), "-12");
    EXPECT_TRUE(sent().empty());
}

TEST_F(DesktopGlobals, DesktopReceivedGlobalsShowInTheOpenWindowAndAreNeverSentBack)
{
    // Stored before the window opens and untouched by what follows: this model ignores 403, and
    // the dump below ends at index 16. The last slider check relies on it, since a window that
    // showed the stored value would read 7 and not 15.
    TestSession().MainPar()[20] = 7;
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    sent();
    // The MIDI setup window is fetched before any value arrives, because its channel selector is
    // expected to follow the received 386 as well.
    TestApp().Setup().Instance();

    TestSession().ReceiveNrpn(391, 2);
    EXPECT_EQ(g->Menu(5)->currentText(), "CC only");
    TestSession().ReceiveNrpn(386, 5);
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 5");
    EXPECT_EQ(TestSession().Channel(), 4);
    EXPECT_EQ(TestApp().Setup().Instance().MChannel().Cap, "Channel 5");
    TestSession().ReceiveNrpn(396, 1);
    EXPECT_EQ(g->Menu(14)->currentText(), "Arp");
    TestSession().ReceiveNrpn(392, 1);
    EXPECT_TRUE(g->CheckBox(21)->isChecked());
    TestSession().ReceiveNrpn(395, 2);
    EXPECT_FALSE(g->CheckBox(7)->isChecked()) << "only 1 is on";
    // Numbers the Desktop does not take: the balance tweak's 403 among them.
    const auto before = TestSession().MainPar();
    // 387, 389, 393 and 403 are numbers the Keyboard window sends, so this also shows that one
    // model's numbers do not leak into the other's settings.
    for (int n : {387, 389, 393, 397, 400, 403, 404})
        TestSession().ReceiveNrpn(n, 3);
    EXPECT_EQ(TestSession().MainPar(), before);

    // A dump of 17 values fills the window.
    InstrumentSysex::MIDIExclRec(TestSession(), Dump(0x25, {24, 50, 16, 3, 2, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g->Slider(0)->value(), 24);
    EXPECT_EQ(g->ValueText(0)->text(), "12");
    EXPECT_EQ(g->ValueText(1)->text(), "0");
    EXPECT_EQ(g->Menu(2)->currentText(), "Channel 16");
    EXPECT_EQ(TestSession().Channel(), 15);
    EXPECT_EQ(g->Menu(8)->currentText(), "Mono");
    EXPECT_TRUE(g->CheckBox(6)->isChecked());
    EXPECT_FALSE(g->CheckBox(7)->isChecked());
    EXPECT_TRUE(WithoutRequests(sent()).empty());
    // Filling the window must leave quiet at 0, or the user's next edit would not go out.
    EXPECT_EQ(TestSession().Quiet(), 0);

    // Closed, values are only kept; the next window shows them and takes the channel.
    g->close();
    QApplication::processEvents();
    TestSession().ReceiveNrpn(386, 3);
    TestSession().ReceiveNrpn(384, 0);
    // With no window open, a received channel is stored but the session stays on 15. Opening the
    // window applies it: the stored 3 becomes channel 2.
    EXPECT_EQ(TestSession().Channel(), 15);
    GlobalsWindow* again = GlobalsWindow::Open(ShippedTools().Globals, TestSession(), WiredLinks().Services());
    EXPECT_EQ(again->Menu(2)->currentText(), "Channel 3");
    EXPECT_EQ(again->ValueText(0)->text(), "-12");
    EXPECT_EQ(TestSession().Channel(), 2);
    EXPECT_EQ(again->Slider(20)->value(), 15) << "opening shows 0..9 only";
    EXPECT_TRUE(WithoutRequests(sent()).empty());
}

// ---- Keyboard ----

TEST_F(KeyboardGlobals, KeyboardWindowOpensAsLaidOutAndAsksOnGetAndActivation)
{
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->size(), QSize(583, 396));
    EXPECT_EQ(g->Controls().size(), 39u);
    EXPECT_EQ(sent(), std::vector<Bytes>{RequestKB});
    // The button asks again without any change of activation, so exactly one more request is
    // expected.
    QTest::mouseClick(&Child<QPushButton>(*g, "PushButton2"), Qt::LeftButton);
    EXPECT_EQ(sent(), std::vector<Bytes>{RequestKB});
    EXPECT_EQ(Child<QPushButton>(*g, "PushButton2").toolTip(), "Request Global Settings");
    EXPECT_EQ(g->Controls()[17], &Child<QPushButton>(*g, "PushButton1"));
    EXPECT_EQ(g->Controls()[28], &Child<QPushButton>(*g, "PushButton2"));
    for (int64_t missing : {2, 18, 19})
        EXPECT_EQ(g->Slider(missing), nullptr);
    EXPECT_EQ(g->Menu(0), nullptr);
    EXPECT_EQ(g->CheckBox(8), nullptr);
    EXPECT_EQ(g->ValueText(2), nullptr);
    // The same index can mean another control on this model: menu 9 has 7 rows here and goes out
    // as 387, while on the Desktop it goes out as 406 and ends at row 1.
    EXPECT_EQ(g->Menu(13)->itemText(2), "Arp +");
    EXPECT_EQ(g->Menu(9)->count(), 7);
    EXPECT_EQ(g->Slider(20)->geometry(), QRect(409, 261, 111, 23));
    EXPECT_TRUE(g->Slider(20)->isVisibleTo(g));
}

TEST_F(KeyboardGlobals, KeyboardEditsGoOutAndAChannelChangeSurvivesReopening)
{
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    sent();
    QTest::keyClick(g->Menu(9), Qt::Key_End);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 387, 6));
    g->Menu(14)->setCurrentIndex(3);
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 396, 3));
    g->Slider(20)->setValue(28); // opened on the stored 0
    // This text shows half the slider value, so 28 reads "14", while the raw 28 is sent.
    EXPECT_EQ(g->ValueText(20)->text(), "14");
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 403, 28));
    QTest::mouseClick(g->CheckBox(15), Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 393, 1));
    EXPECT_EQ(TestSession().MainPar()[15], 1);

    // The channel menu moves the editor and the instrument together...
    g->Menu(2)->setCurrentIndex(5);
    auto got = WithoutRequests(sent());
    // The size is asserted before the first four messages are copied, so a short list ends the
    // test instead of being read past its end. The other 32 messages are counted but not compared.
    ASSERT_EQ(got.size(), 36u);
    EXPECT_EQ(std::vector<Bytes>(got.begin(), got.begin() + 4), nrpn(0, 386, 5));
    EXPECT_EQ(TestSession().Channel(), 4);
    // ...and the next window, showing the stored settings, keeps them together.
    g->close();
    QApplication::processEvents();
    GlobalsWindow* again = GlobalsWindow::Open(ShippedTools().Globals, TestSession(), WiredLinks().Services());
    EXPECT_EQ(again->Menu(2)->currentText(), "Channel 5");
    EXPECT_EQ(TestSession().Channel(), 4);
    // Deleted here so that the last step runs with no globals window open: the setup window's
    // choice must reach MainPar by itself.
    delete again;

    // The MIDI setup window's selector keeps the choice as well.
    TestApp().Setup().Instance().MChannelChanged(9);
    EXPECT_EQ(TestSession().MainPar()[2], 9);
    EXPECT_EQ(TestSession().Channel(), 8);
}

TEST_F(KeyboardGlobals, KeyboardLocalControlAsksBeforeItGoesOff)
{
    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    sent();
    GlobalsCheckBox* local = g->CheckBox(10);
    // Switching on asks nothing and sends 389 as 1 at once; only switching off brings up the box.
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 389, 1));

    // OK keeps Local Control on and sends nothing.
    AnswerNextBox(QMessageBox::Ok);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_EQ(boxText, "If Local Control On/Off is set to OFF - the editor will not communicate with the instrument!");
    EXPECT_TRUE(local->isChecked());
    EXPECT_TRUE(WithoutRequests(sent()).empty());

    // Cancel lets it go off, and 389 goes out as 0.
    AnswerNextBox(QMessageBox::Cancel);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, 9));
    EXPECT_FALSE(local->isChecked());
    EXPECT_EQ(WithoutRequests(sent()), nrpn(0, 389, 0));
}

TEST_F(KeyboardGlobals, KeyboardReceivedGlobalsShowOnlyWhileTheWindowIsOpen)
{
    TestSession().ReceiveNrpn(386, 5); // closed: kept only
    EXPECT_EQ(TestSession().MainPar()[2], 5);
    EXPECT_EQ(TestSession().Channel(), 0);

    GlobalsWindow* g = OpenFromToolBar<GlobalsWindow>();
    ASSERT_TRUE(g);
    EXPECT_EQ(TestSession().Channel(), 4);
    sent();
    // 406 belongs to menu 8 here and to menu 9 on the Desktop, so the link from number to index
    // depends on the model.
    TestSession().ReceiveNrpn(406, 1);
    EXPECT_EQ(g->Menu(8)->currentText(), "MIDI Thru");
    // Row 0 has no channel of its own; the session falls back to channel 0 and does not go to -1.
    TestSession().ReceiveNrpn(386, 0);
    EXPECT_EQ(g->Menu(2)->currentText(), "All Channels");
    EXPECT_EQ(TestSession().Channel(), 0);
    const auto before = TestSession().MainPar();
    // 392 and 405 are taken by the Desktop but not by this model, so the stored settings must come
    // through unchanged.
    for (int n : {392, 401, 402, 405, 407, 410})
        TestSession().ReceiveNrpn(n, 1);
    EXPECT_EQ(TestSession().MainPar(), before);

    //                      0  1   2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    InstrumentSysex::MIDIExclRec(TestSession(), Dump(0x27, {12, 100, 2, 1, 0, 0, 2, 1, 0, 6, 1, 1, 2, 3, 5, 1, 3, 2, 9, 9, 28}));
    EXPECT_EQ(g->ValueText(0)->text(), "0");
    EXPECT_EQ(g->ValueText(1)->text(), "50");
    EXPECT_EQ(g->ValueText(20)->text(), "14");
    EXPECT_FALSE(g->CheckBox(6)->isChecked());
    EXPECT_TRUE(g->CheckBox(15)->isChecked());
    EXPECT_EQ(g->Menu(14)->currentText(), "LP Filter Half");
    EXPECT_EQ(g->Menu(17)->currentText(), "3");
    EXPECT_EQ(TestSession().Channel(), 1);
    EXPECT_TRUE(WithoutRequests(sent()).empty());
}

} // namespace
