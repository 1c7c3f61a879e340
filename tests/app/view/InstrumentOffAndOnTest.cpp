#include "support/TestToolWindows.h"
#include "app/AppFixture.h"
#include "midi/MidiSetup.h"
#include "support/TestFileDialogs.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/ShippedEditorSteps.h"
#include "midi/InstrumentLink.h"
#include "midi/InstrumentSysex.h"
#include "midi/PortSetup.h"
#include "support/ProgramFixtures.h"
#include "support/SimLoopback.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include "support/TestSession.h"

// The instrument turned off and on while the shipped editor runs: the ports the user chose
// close, the status line says so, and they open again by themselves once the instrument is
// back, with MIDI Setup closed or open; whether the MIDI system tells of its ports (as JACK
// does) or the watch lists them on its timer (as on the ALSA sequencer). The test brings the
// timer's ticks and the event loop's deliveries; nothing waits for the clock.
namespace {
const Bytes Inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

using namespace ShippedEditorSteps;

struct Case {
    const char* name;
    bool notices;    // the MIDI system tells of its ports
    bool setupOpen;  // MIDI Setup is open the whole time
};

class InstrumentOffAndOn : public AppFiles, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        sim = std::make_unique<SimLoopback>(0x29, false);
        sim->Hub()->GiveNotices(GetParam().notices);
        // A message box would stop the test: each is noted and answered.
        answer.setInterval(1);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->done(0);
            }
        });
        answer.start();
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        CloseWindows(first.data());
        TestDialogs().answer = nullptr;
        sim.reset();
        AppFiles::TearDown();
    }
    // The ports saved by an earlier run, then the start-up.
    void Start(const std::string& in, const std::string& out)
    {
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\n" + in + "\n\n" + out + "\noff\non\noff\noff\n");
        first = StartWiredEditor();
        ASSERT_TRUE(first);
        ASSERT_TRUE(OpenEditor(first.data()));
        ASSERT_EQ(TestLink().Watch().UsesNotices(), GetParam().notices);
        if (GetParam().setupOpen) {
            setup = OpenSetup();
            ASSERT_TRUE(setup);
        }
    }
    // What a second brings: the system's notices or the watch's listing, then the answers.
    void Second()
    {
        sim->Deliver();
        if (!TestLink().Watch().UsesNotices())
            TestLink().Watch().Tick();
        sim->Deliver();
    }
    int Inquiries() const { return int(std::count(sim->packets.begin(), sim->packets.end(), Inquiry)); }
    PortSetup& Status() { return TestApp().Setup().Instance(); }
    // The red rows of the window on screen, as it shows them.
    static std::pair<std::string, std::string> RedRows(PortSetupWindow* w)
    {
        auto red = [](PortListView* view, const PortList& list) {
            const int row = view->currentRow();
            EXPECT_EQ(row, list.ListIndex());
            return row < 0 ? std::string() : list.PortName(row);
        };
        return {red(w->InstrumentInPorts(), w->Model().InstrumentInPorts()), red(w->InstrumentOutPorts(), w->Model().InstrumentOutPorts())};
    }

    std::unique_ptr<SimLoopback> sim;
    QPointer<QWidget> first;
    PortSetupWindow* setup = nullptr;
    QTimer answer;
    std::vector<std::string> boxes;
};
} // namespace

TEST_P(InstrumentOffAndOn, TheChosenPortsCloseWhileItIsAwayAndOpenAgainOnceItIsBack)
{
    Start("Sim a4 out", "Sim a4 in");
    MidiBackEnd& ports = *TestLink().BackEnd();
    ASSERT_EQ(ports.OpenOut(), "Sim a4 in");
    ASSERT_EQ(ports.OpenIn(), "Sim a4 out");

    sim->TurnOff();
    Second();
    EXPECT_EQ(ports.OpenOut(), "");
    EXPECT_EQ(ports.OpenIn(), "");
    EXPECT_EQ(Status().StatC().Text, PortSetup::NotConnected);
    EXPECT_TRUE(Status().StatC().Bold);
    if (setup) {
        EXPECT_EQ(setup->Model().InstrumentOutPorts().RowCount(), 0);
        EXPECT_EQ(RedRows(setup), std::make_pair(std::string(), std::string()));
    }
    // Still away at the next second: nothing opens, the line stays.
    Second();
    EXPECT_EQ(ports.OpenOut(), "");
    EXPECT_EQ(Status().StatC().Text, PortSetup::NotConnected);

    const int inquiries = Inquiries();
    sim->TurnOn();
    Second();
    EXPECT_EQ(ports.OpenOut(), "Sim a4 in");
    EXPECT_EQ(ports.OpenIn(), "Sim a4 out");
    EXPECT_EQ(Inquiries(), inquiries + 1) << "the device inquiry goes out again after the reopen";
    const std::string versions = InstrumentSysex::DeviceInqText(TestSession().Instrument(), sim->sim.DeviceInquiryReply()).value();
    EXPECT_EQ(Status().StatC().Text, versions);
    Status().TimerConnAction();
    EXPECT_FALSE(Status().StatC().Bold);
    EXPECT_FALSE(Status().TimerConn().isActive());

    // A knob turned after the return reaches the instrument.
    int number = 0;
    while (SimInstrument::ParameterIndexOfNrpn(number) < 0)
        ++number;
    const size_t index = size_t(SimInstrument::ParameterIndexOfNrpn(number));
    const int value = sim->sim.EditBuffer[index] == 5 ? 6 : 5;
    TestSession().SendNrpn(number, value);
    EXPECT_EQ(sim->sim.EditBuffer[index], value);

    // Off and on again between two seconds: still connected after the next.
    sim->TurnOff();
    sim->TurnOn();
    Second();
    EXPECT_EQ(ports.OpenOut(), "Sim a4 in");
    EXPECT_EQ(ports.OpenIn(), "Sim a4 out");

    // The setup window shows red exactly the open ports, whenever it is opened.
    PortSetupWindow* w = setup ? setup : OpenSetup();
    ASSERT_TRUE(w);
    EXPECT_EQ(RedRows(w), std::make_pair(std::string("Sim a4 out"), std::string("Sim a4 in")));
}

TEST_P(InstrumentOffAndOn, APortTheUserDidNotChooseIsNeverOpened)
{
    // Only the output was chosen; a keyboard controller appears while the instrument is away.
    Start("", "Sim a4 in");
    MidiBackEnd& ports = *TestLink().BackEnd();
    ASSERT_EQ(ports.OpenOut(), "Sim a4 in");
    sim->TurnOff();
    Second();
    auto keys = sim->Hub()->AddSource("Keys out");
    sim->TurnOn();
    Second();
    EXPECT_EQ(ports.OpenOut(), "Sim a4 in");
    EXPECT_EQ(ports.OpenIn(), "");
    EXPECT_EQ(ports.OpenKbd(), "");
    if (setup) {
        EXPECT_EQ(RedRows(setup), std::make_pair(std::string(), std::string("Sim a4 in")));
    }
}

INSTANTIATE_TEST_SUITE_P(Watch, InstrumentOffAndOn,
                         ::testing::Values(Case{"NoticesSetupClosed", true, false}, Case{"NoticesSetupOpen", true, true},
                                           Case{"TimerSetupClosed", false, false}, Case{"TimerSetupOpen", false, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
