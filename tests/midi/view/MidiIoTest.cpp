#include "support/MidiTestSupport.h"
#include "model/NrpnMessage.h"
#include "support/TestSession.h"
#include "midi/SetupWindowView.h"
#include "model/EditSession.h"
#include "edit/ParameterPaths.h"
#include "midi/PortSetup.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/SetupAnswers.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentSysex.h"
#include "midi/PlayState.h"
#include "base/TestSeams.h"
#include <gtest/gtest.h>
#include <QTest>

using miditest::LoopbackRig;

namespace {

const Bytes Inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
// Reply of an x4 with main software 1.3 and voice software 2.5.
const Bytes Reply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x29, 0x00, 0x00, 0x00, 0x13, 0x05, 0x02, 0x00, 0xF7};

// The setup window's instance over a loopback system with two sources and one
// destination: "Peer Out", "Keys Out" and "Peer In".
class MidiIoTest : public ::testing::Test {
protected:
    // The instrument's answers reach the setup state; there is no window.
    QMetaObject::Connection status;

    void SetUp() override
    {
        keys = rig.hub->AddSource("Keys Out");
        rig.Start();
        status = QObject::connect(&TestSession(), &EditSession::SetupStatus,
                                  [](const QString& text) { TestApp().Setup().Instance().SetStatusText(text.toStdString()); });
    }
    void TearDown() override
    {
        TestApp().Setup().Destroy();
        QObject::disconnect(status);
    }

    int InquiriesSent() const
    {
        int n = 0;
        for (const auto& b : rig.Received())
            n += b == Inquiry;
        return n;
    }
    static std::vector<std::string> Names(const PortList& list)
    {
        std::vector<std::string> out;
        for (int r = 0; r < list.RowCount(); ++r)
            out.push_back(list.PortName(r));
        return out;
    }

    LoopbackRig rig;
    std::shared_ptr<platform::LoopbackSource> keys;
};

TEST_F(MidiIoTest, FirstUseCreatesHiddenInstanceInPortsViewWithSavedSwitchAndChannel)
{
    TestLink().Ports().ClockOn = true;
    TestSession().SetChannel(4);
    ASSERT_EQ(TestApp().Setup().Existing(), nullptr);
    TestApp().Setup().Poll(); // any use creates it
    PortSetup* w = TestApp().Setup().Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ClockThruSwitch().Value);
    EXPECT_EQ(w->MChannel().Cap, "Channel 5");
    EXPECT_EQ(w->CurrentView(), 0);
    EXPECT_TRUE(w->Layout().at("cbi").Visible);
    EXPECT_FALSE(w->Layout().at("cbk").Visible);
    EXPECT_TRUE(w->TimerConn().isActive());
    EXPECT_EQ(w->TimerConn().interval(), 500);
}

TEST_F(MidiIoTest, ActivationListsPortsInOrderChoosesOnlyTheOutputRowAndPolls)
{
    TestLink().Ports().KeyboardPortNumber = 1;
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    EXPECT_EQ(Names(w.InstrumentInPorts()), (std::vector<std::string>{"Peer Out", "Keys Out"}));
    EXPECT_EQ(Names(w.ControllerPorts()), Names(w.InstrumentInPorts()));
    EXPECT_EQ(Names(w.InstrumentOutPorts()), std::vector<std::string>{"Peer In"});
    EXPECT_EQ(w.InstrumentInPorts().ListIndex(), -1);
    EXPECT_EQ(w.ControllerPorts().ListIndex(), -1);
    EXPECT_TRUE(w.ControllerSwitch().Value); // a controller number is kept
    EXPECT_EQ(TestSession().Quiet(), 0);
    EXPECT_EQ(InquiriesSent(), 0) << "the output was not open yet";
    EXPECT_EQ(w.StatC().Text, PortSetup::NotConnected);
    EXPECT_TRUE(w.StatC().Bold);
    EXPECT_EQ(w.StatC().Colour, PortSetup::OffLineColour);
}

// A list shows chosen the port that is open, found by its name; nothing else is chosen.
TEST_F(MidiIoTest, ListsShowTheOpenPortsByNameAndNothingElse)
{
    // Numbers from the settings file point at rows, but no port is open.
    TestLink().Ports().OutPortNumber = 5;
    TestLink().Ports().InPortNumber = 1;
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    EXPECT_EQ(w.InstrumentOutPorts().ListIndex(), -1);
    EXPECT_EQ(w.InstrumentInPorts().ListIndex(), -1);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "") << "listing opens no port of its own";

    w.InstrumentOutPorts().Click(0);
    w.InstrumentInPorts().Click(1);
    w.ControllerPorts().SetListIndex(0);
    w.ControllerSwitch().MouseDown();
    ASSERT_EQ(TestLink().Ports().KeyboardPortName, "Peer Out");
    // The device listed first goes away: the open ports move up a row and stay open.
    rig.peerOut.reset();
    w.EventActivate();
    EXPECT_EQ(Names(w.InstrumentInPorts()), std::vector<std::string>{"Keys Out"});
    EXPECT_EQ(w.InstrumentOutPorts().ListIndex(), 0);
    EXPECT_EQ(w.InstrumentInPorts().ListIndex(), 0);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenIn(), "Keys Out");
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    // The controller's device is gone: its row with it; its name is kept for its return.
    EXPECT_EQ(w.ControllerPorts().ListIndex(), -1);
    EXPECT_EQ(TestLink().Ports().KeyboardPortName, "Peer Out");
}

// The instrument turned off and on while the window is open: the watch lists it again and
// the port it had opens again, shown chosen; a click on the chosen row reopens it too.
TEST_F(MidiIoTest, APortWhoseDeviceComesBackOpensAgainAndAClickOnTheChosenRowReopensIt)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().Click(0);
    ASSERT_EQ(InquiriesSent(), 1);

    rig.peerIn.reset();
    w.TimerConnAction();
    EXPECT_EQ(w.InstrumentOutPorts().RowCount(), 0);
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");

    auto timeline = rig.timeline;
    rig.peerIn = rig.hub->AddDestination("Peer In", [timeline](const Bytes& b) { timeline->push_back({b, 0}); });
    w.TimerConnAction();
    EXPECT_EQ(w.InstrumentOutPorts().ListIndex(), 0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    EXPECT_EQ(InquiriesSent(), 2) << "the refill's poll reaches the device that came back";

    // The link cut outside the editor: the list still shows the row; a click opens it again.
    TestLink().BackEnd()->DeactivateOut();
    w.InstrumentOutPorts().Click(0);
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "Peer In");
    EXPECT_EQ(InquiriesSent(), 3);
    // Only a click reopens: the program choosing the same row again does nothing.
    w.InstrumentOutPorts().SetListIndex(0);
    EXPECT_EQ(InquiriesSent(), 3);
}

TEST_F(MidiIoTest, ChoosingPortsOpensThemKeepsNumberAndNameAndPolls)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().SetListIndex(0);
    EXPECT_EQ(TestLink().Ports().OutPortNumber, 0);
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");
    EXPECT_EQ(InquiriesSent(), 1);

    w.InstrumentInPorts().SetListIndex(1);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 1);
    EXPECT_EQ(TestLink().Ports().InPortName, "Keys Out");
    EXPECT_EQ(InquiriesSent(), 2);

    // The chosen source really is the instrument's input now.
    keys->Send(Reply);
    rig.Deliver();
    EXPECT_EQ(w.StatC().Text, InstrumentSysex::DeviceInqText(TestSession().Instrument(), Reply).value());

    // Choices made while the program fills controls open nothing.
    TestSession().SetQuiet(1);
    w.InstrumentInPorts().SetListIndex(0);
    TestSession().SetQuiet(0);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 1);
    EXPECT_EQ(InquiriesSent(), 2);
}

TEST_F(MidiIoTest, ControllerSwitchAndListGuardTheInstrumentInput)
{
    PortSetup& w = TestApp().Setup().Instance();
    TestLink().Ports().KeyboardPortNumber = -1;
    w.EventActivate();
    ASSERT_FALSE(w.ControllerSwitch().Value);

    // Neither list chosen (both -1): the LED goes straight back off.
    w.ControllerSwitch().MouseDown();
    EXPECT_FALSE(w.ControllerSwitch().Value);

    // Same row in both lists: the controller list changes nothing.
    w.InstrumentInPorts().SetListIndex(0);
    w.ControllerPorts().SetListIndex(0);
    w.ControllerSwitch().MouseDown();
    EXPECT_FALSE(w.ControllerSwitch().Value);
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, -1);

    // Another row with the LED on opens it as controller input.
    w.ControllerPorts().SetListIndex(1);
    w.ControllerSwitch().MouseDown();
    EXPECT_TRUE(w.ControllerSwitch().Value);
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, 1);
    EXPECT_EQ(TestLink().Ports().KeyboardPortName, "Keys Out");

    // The instrument input taking the controller's row switches the LED off.
    w.InstrumentInPorts().SetListIndex(1);
    EXPECT_FALSE(w.ControllerSwitch().Value);
    EXPECT_EQ(TestLink().Ports().InPortName, "Keys Out");

    // LED off: choosing a controller row closes it and forgets its name.
    w.ControllerPorts().SetListIndex(0);
    EXPECT_TRUE(TestLink().Ports().KeyboardPortName.empty());
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, 1);
}

TEST_F(MidiIoTest, SwitchesAndOptionBoxesKeepTheirSettings)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.ClockThruSwitch().MouseDown();
    EXPECT_TRUE(TestLink().Ports().ClockOn);
    w.ClockThruSwitch().MouseDown();
    EXPECT_FALSE(TestLink().Ports().ClockOn);

    w.RealCheckAction(true);
    w.SysChkAction(true);
    EXPECT_TRUE(TestLink().Ports().RealTmCnt);
    EXPECT_TRUE(TestLink().Ports().VsysexOn);
    w.CheckMsAction(true);
    EXPECT_TRUE(TestSession().Setup().CCMapActive);
    TestSession().SetQuiet(1);
    w.CheckMsAction(false);
    TestSession().SetQuiet(0);
    EXPECT_TRUE(TestSession().Setup().CCMapActive) << "ignored while the program sets it";

    // A new instance's boxes show the kept values.
    TestApp().Setup().Destroy();
    PortSetup& again = TestApp().Setup().Instance();
    EXPECT_TRUE(again.RealCheck());
    EXPECT_TRUE(again.SysChk());
}

TEST_F(MidiIoTest, TabButtonsSwitchBetweenPortsAndControllerViews)
{
    PortSetup& w = TestApp().Setup().Instance();
    const char* ports[] = {"cbi", "Cbo", "cbi_LB", "cbo_LB"};
    const char* controller[] = {"cbk", "cbk_LB", "ChKbd", "MIDIClock1", "ChKbd_LB", "MIDIClock1_LB"};

    w.ControllerTab().MouseDown();
    w.ControllerTab().MouseUp(10, 5, 198, 16);
    EXPECT_EQ(w.CurrentView(), 1);
    for (auto* n : ports)
        EXPECT_FALSE(w.Layout().at(n).Visible) << n;
    for (auto* n : controller)
        EXPECT_TRUE(w.Layout().at(n).Visible) << n;
    EXPECT_EQ(w.Layout().at("MIDIClock1").Top, 128);

    w.EmptyTab().MouseDown();
    w.EmptyTab().MouseUp(10, 5, 198, 16);
    EXPECT_EQ(w.CurrentView(), 1) << "the empty tab does nothing";

    w.PortsTab().MouseDown();
    w.PortsTab().MouseUp(10, 5, 198, 16);
    for (auto* n : ports)
        EXPECT_TRUE(w.Layout().at(n).Visible) << n;
    for (auto* n : controller)
        EXPECT_FALSE(w.Layout().at(n).Visible) << n;
    EXPECT_LT(w.Layout().at("cbk").Top, 0);

    w.SetViews(7);
    for (auto* n : ports)
        EXPECT_FALSE(w.Layout().at(n).Visible) << n;
    for (auto* n : controller)
        EXPECT_FALSE(w.Layout().at(n).Visible) << n;
    EXPECT_TRUE(w.Layout().at("StatC").Visible);
}

TEST_F(MidiIoTest, ChannelChoiceSetsTheGlobalChannel)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().SetListIndex(0);
    const size_t before = rig.Received().size();

    w.MChannel().MenuChosen(105);
    EXPECT_EQ(TestSession().Channel(), 4);
    EXPECT_EQ(w.MChannel().Cap, "Channel 5");
    // The channel goes out as global parameter 386 with value 5.
    const auto sent = rig.Received();
    ASSERT_GT(sent.size(), before + 4);
    EXPECT_EQ(sent[before + 3], (Bytes{0xB0, 38, 5}));

    w.MChannel().MenuChosen(100);
    EXPECT_EQ(TestSession().Channel(), 0);
    EXPECT_EQ(w.MChannel().Cap, "All Channels");

    const size_t count = rig.Received().size();
    w.MChannel().MenuChosen(-1);
    EXPECT_EQ(rig.Received().size(), count);
    EXPECT_EQ(w.MChannel().Cap, "All Channels");
}

TEST_F(MidiIoTest, NotConnectedBlinksUntilTheReplyThenTurnsSteady)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().SetListIndex(0);
    w.InstrumentInPorts().SetListIndex(0);
    ASSERT_EQ(w.StatC().Text, "Not Connected");

    // Real ticks: the line hides and shows in turn.
    ASSERT_TRUE(w.StatC().Visible);
    QTRY_VERIFY_WITH_TIMEOUT(!w.StatC().Visible, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(w.StatC().Visible, 3000);
    EXPECT_EQ(w.StatC().Text, "Not Connected");

    rig.peerOut->Send(Reply);
    rig.Deliver();
    const std::string text = InstrumentSysex::DeviceInqText(TestSession().Instrument(), Reply).value();
    EXPECT_EQ(w.StatC().Text, text);
    w.TimerConnAction();
    EXPECT_TRUE(w.StatC().Visible);
    EXPECT_FALSE(w.StatC().Bold);
    EXPECT_EQ(w.StatC().Colour, PortSetup::White);
    EXPECT_FALSE(w.TimerConn().isActive());
    EXPECT_EQ(w.StatC().Text, text);
}

TEST_F(MidiIoTest, GlobalDumpShowsTheOnLineTextSteadyAtOnce)
{
    const SetupAnswers answers(TestSession(), TestApp().Setup());
    PortSetup& w = TestApp().Setup().Instance();
    TestApp().Setup().Poll();
    ASSERT_TRUE(w.StatC().Bold);
    Bytes dump = {0xF0, 0x01, 0x29, 0x0F};
    dump.insert(dump.end(), 42, 0x00);
    dump.push_back(0xF7);
    TestLink().Receive(dump);
    EXPECT_EQ(w.StatC().Text, InstrumentSysex::OnLineText(TestSession().Instrument(), 0x29));
    EXPECT_FALSE(w.StatC().Bold);
    EXPECT_EQ(w.StatC().Colour, PortSetup::White);
    EXPECT_FALSE(w.TimerConn().isActive());
}

TEST_F(MidiIoTest, DevicePluggedInWhileNotConnectedIsListedAndPolledAgain)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().SetListIndex(0);
    const int polls = InquiriesSent();
    ASSERT_EQ(w.InstrumentInPorts().RowCount(), 2);

    auto late = rig.hub->AddSource("Late Out");
    w.TimerConnAction();
    EXPECT_EQ(Names(w.InstrumentInPorts()), (std::vector<std::string>{"Peer Out", "Keys Out", "Late Out"}));
    EXPECT_EQ(InquiriesSent(), polls + 1);

    // Steady: a change goes unnoticed until the next poll.
    w.SetStatusText("ZOR");
    w.SetOnLine();
    auto later = rig.hub->AddSource("Later Out");
    w.TimerConnAction();
    EXPECT_EQ(w.InstrumentInPorts().RowCount(), 3);
    EXPECT_EQ(InquiriesSent(), polls + 1);
}

// The instrument's ports back by themselves: the inquiry goes out at once, and again at the
// connection watch's next ticks while no answer has come, ReturnPolls times at most.
TEST_F(MidiIoTest, AfterTheInstrumentsReturnTheInquiryIsAskedAgainUntilItAnswers)
{
    PortSetup& w = TestApp().Setup().Instance();
    w.EventActivate();
    w.InstrumentOutPorts().Click(0);
    w.InstrumentInPorts().Click(0);
    auto turnOffAndOn = [this] {
        rig.peerIn.reset();
        TestLink().Watch().Tick();
        auto timeline = rig.timeline;
        rig.peerIn = rig.hub->AddDestination("Peer In", [timeline](const Bytes& b) { timeline->push_back({b, 0}); });
        TestLink().Watch().Tick();
    };
    int before = InquiriesSent();
    turnOffAndOn();
    EXPECT_EQ(InquiriesSent(), before + 1);
    for (int tick = 0; tick < PortSetup::ReturnPolls + 2; ++tick)
        w.TimerConnAction();
    EXPECT_EQ(InquiriesSent(), before + 1 + PortSetup::ReturnPolls);

    // An answer ends the asking.
    before = InquiriesSent();
    turnOffAndOn();
    w.TimerConnAction();
    EXPECT_EQ(InquiriesSent(), before + 2);
    rig.peerOut->Send(Reply);
    rig.Deliver();
    for (int tick = 0; tick < PortSetup::ReturnPolls; ++tick)
        w.TimerConnAction();
    EXPECT_EQ(InquiriesSent(), before + 2);
    EXPECT_FALSE(w.TimerConn().isActive());
}

TEST_F(MidiIoTest, OkClosesTheInstanceUnlessTheBlockBackEndOnlyHidesIt)
{
    TestApp().Setup().Instance().WelclAction();
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
    TestApp().Setup().Poll();
    EXPECT_NE(TestApp().Setup().Existing(), nullptr);

    // The same on the block-sending back end: OK only hides the window.
    TestApp().Setup().Destroy();
    TestMidiSystem::NewSessionOn(TestMidiSystem::Kind::Device);
    rig.Start();
    int hidden = 0;
    struct CountingView final : SetupWindowView {
        int& hidden;
        explicit CountingView(int& h) : hidden(h) {}
        void Created(PortSetup&) override {}
        void Closed(PortSetup&) override {}
        void Hide(PortSetup&) override { ++hidden; }
        void Show(PortSetup&) override {}
    } view(hidden);
    TestSetupViews().to = &view;
    TestApp().Setup().Instance().WelclAction();
    EXPECT_EQ(hidden, 1);
    EXPECT_NE(TestApp().Setup().Existing(), nullptr);
    TestApp().Setup().Existing()->RequestClose(true);
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
}

} // namespace

// The instance and a receive armed for a session end with that session's connection: nothing is
// left to reach them once the next one is made.
TEST_F(MidiIoTest, TheInstanceAndAnArmedReceiveEndWithTheirSession)
{
    TestApp().Setup().Poll();
    TestLink().Receive(Nrpn::Message(0, 120, 64));
    ASSERT_NE(TestApp().Setup().Existing(), nullptr);
    ASSERT_TRUE(TestSeams::ParameterTimer(TestLink()).isActive());
    ASSERT_EQ(TestLink().Queue().Count(), 1);
    std::vector<long long> applied;
    QObject::connect(&TestSession(), &EditSession::ParameterReceived, [&](long long i, long long) { applied.push_back(i); });

    TestApp().NewSession();
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
    EXPECT_EQ(TestLink().Queue().Count(), 0);
    QTest::qWait(40); // the old timer went with its connection
    EXPECT_TRUE(applied.empty());

    // The new session's connection receives on its own.
    std::vector<long long> fresh;
    QObject receiver; // the connection ends with this test
    QObject::connect(&TestSession(), &EditSession::ParameterReceived, &receiver, [&](long long i, long long) { fresh.push_back(i); });
    TestLink().Receive(Nrpn::Message(0, 120, 64));
    QTRY_COMPARE_WITH_TIMEOUT(TestLink().Queue().Count(), int64_t(0), 1000);
    EXPECT_EQ(fresh, std::vector<long long>{120});
}
