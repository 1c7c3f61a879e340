#include "support/TestMidiSystem.h"
#include "support/TestToolWindows.h"
#include "SimInstrumentProcess.h"
#include "midi/MidiSetup.h"
#include "support/TestFileDialogs.h"
#include "app/AppFixture.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "app/view/ShippedEditorSteps.h"
#include "midi/InstrumentLink.h"
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "support/ProgramFixtures.h"
#include "support/SimInstrument.h"
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include "support/Child.h"

using namespace ShippedEditorSteps;

namespace {

// The ports that `jack_lsp -c` shows connected to port.
std::vector<std::string> JackConnections(const std::string& port)
{
    QProcess lsp;
    lsp.start("jack_lsp", {"-c"});
    lsp.waitForFinished(10000);
    std::vector<std::string> out;
    bool under = false;
    for (const QString& line : QString::fromUtf8(lsp.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith(' ') && !line.startsWith('\t'))
            under = line.toStdString() == port;
        else if (under)
            out.push_back(line.trimmed().toStdString());
    }
    return out;
}

int rowOf(const PortList& list, const std::string& name) { return name.empty() ? -1 : list.RowOf(name); }

// The shipped editor on the JACK server of test.sh, the simulated instrument turned on after
// it, connected through MIDI > MIDI Setup as a user does.
class SetupWindowOverJack : public AppFiles {
protected:
    void SetUp() override
    {
        if (!JackWanted())
            GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
        WireSessions();
        ProgramFixtures::InstallInitialProgram();
        AppFiles::SetUp();
        TestMidiSystem::PlugIn(&JackClient);
        // A dialog left open by a failed step ends, so the test fails instead of hanging.
        guard.setInterval(60000);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(0);
        });
        guard.start();
        first = StartWiredEditor();
        ASSERT_TRUE(first);
        ASSERT_TRUE(OpenEditor(first.data()));
        w = OpenSetup();
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        if (!JackWanted())
            return;
        sim.Stop();
        CloseWindows(first.data());
        TestDialogs().answer = nullptr;
        miditest::StopBackEnd();
        AppFiles::TearDown();
    }

    // Both of the instrument's ports are listed, by the window's own watch.
    bool listed()
    {
        return WaitFor([&] {
            source = sim.ListedSource(Rows(w->Model().InstrumentInPorts()));
            destination = sim.ListedDestination(Rows(w->Model().InstrumentOutPorts()));
            return !source.empty() && !destination.empty();
        }, 20000);
    }
    // Poll, as the button does, until the instrument answers (a new connection carries from
    // the server's next period on).
    bool Answers()
    {
        for (int attempt = 0; attempt < 40; ++attempt) {
            Child<QPushButton>(*w, "PollButton").click();
            if (WaitFor([&] { return w->StatC()->text().contains("Rerez a4"); }, 500))
                return true;
        }
        return false;
    }

    QTimer guard;
    QPointer<QWidget> first;
    PortSetupWindow* w = nullptr;
    SimInstrumentProcess sim;
    std::string source, destination;
};
} // namespace

TEST_F(SetupWindowOverJack, TheInstrumentTurnedOnAfterTheEditorIsConnectedByAClickAndReopensItsPorts)
{
    ASSERT_TRUE(sim.Start()) << sim.Error();
    ASSERT_TRUE(listed()) << "the watch did not list the instrument";
    // Nothing is shown chosen that is not open.
    EXPECT_EQ(w->Model().InstrumentOutPorts().ListIndex(), -1);
    EXPECT_EQ(w->Model().InstrumentInPorts().ListIndex(), -1);

    ClickRow(w->InstrumentOutPorts(), rowOf(w->Model().InstrumentOutPorts(), destination));
    ClickRow(w->InstrumentInPorts(), rowOf(w->Model().InstrumentInPorts(), source));
    EXPECT_FALSE(JackConnections(destination).empty()) << "jack_lsp -c shows no connection to " << destination;
    ASSERT_TRUE(Answers()) << "status: " << w->StatC()->text().toStdString();

    // The link cut outside the editor: a click on the red row opens it again.
    for (const std::string& ours : JackConnections(destination))
        QProcess::execute("jack_disconnect", {QString::fromStdString(ours), QString::fromStdString(destination)});
    ASSERT_TRUE(JackConnections(destination).empty());
    ClickRow(w->InstrumentOutPorts(), w->Model().InstrumentOutPorts().ListIndex());
    EXPECT_FALSE(JackConnections(destination).empty());
    ASSERT_TRUE(Answers());

    // Turned off and on with the window open: the watch lists it again and the ports it had
    // open again by themselves, shown chosen.
    sim.Stop();
    Child<QPushButton>(*w, "PollButton").click();
    ASSERT_TRUE(WaitFor([&] { return rowOf(w->Model().InstrumentOutPorts(), destination) < 0; }, 20000));
    ASSERT_TRUE(sim.Start()) << sim.Error();
    ASSERT_TRUE(listed());
    EXPECT_EQ(w->Model().InstrumentOutPorts().ListIndex(), rowOf(w->Model().InstrumentOutPorts(), destination));
    EXPECT_EQ(w->Model().InstrumentInPorts().ListIndex(), rowOf(w->Model().InstrumentInPorts(), source));
    EXPECT_FALSE(JackConnections(destination).empty());
    EXPECT_TRUE(Answers()) << "status: " << w->StatC()->text().toStdString();
}

// Turned off and on with MIDI Setup closed, as a user does: the ports chosen earlier open
// again by themselves (the server tells of the instrument's ports), the status line says
// "Not Connected" while it is away and shows it again once it answers, and what the editor
// sends after the return reaches it.
TEST_F(SetupWindowOverJack, TheInstrumentTurnedOffAndOnWithTheSetupWindowClosedIsConnectedAgain)
{
    ASSERT_TRUE(sim.Start()) << sim.Error();
    ASSERT_TRUE(listed()) << "the watch did not list the instrument";
    ClickRow(w->InstrumentOutPorts(), rowOf(w->Model().InstrumentOutPorts(), destination));
    ClickRow(w->InstrumentInPorts(), rowOf(w->Model().InstrumentInPorts(), source));
    ASSERT_TRUE(Answers()) << "status: " << w->StatC()->text().toStdString();
    ASSERT_TRUE(TestLink().Watch().UsesNotices()) << "JACK tells of its ports";
    Child<QPushButton>(*w, "Welcl").click();
    w = nullptr;
    QCoreApplication::processEvents();
    ASSERT_EQ(TestApp().Setup().Existing(), nullptr) << "OK closed the window";

    const auto status = [] {
        PortSetup* setup = TestApp().Setup().Existing();
        return setup ? setup->StatC().Text : std::string();
    };
    const auto connected = [&] { return !JackConnections(destination).empty() && !JackConnections(source).empty(); };
    sim.Stop();
    ASSERT_TRUE(WaitFor([&] { return status() == PortSetup::NotConnected; }, 20000)) << "status: " << status();
    EXPECT_EQ(TestLink().BackEnd()->OpenOut(), "");
    EXPECT_EQ(TestLink().BackEnd()->OpenIn(), "");

    ASSERT_TRUE(sim.Start()) << sim.Error();
    EXPECT_TRUE(WaitFor(connected, 20000)) << "jack_lsp -c shows no connection to " << destination << " and " << source;
    EXPECT_TRUE(WaitFor([&] { return status().find("Rerez a4") != std::string::npos; }, 20000)) << "status: " << status();
    EXPECT_TRUE(sim.WaitForLine("in F0 7E 7F 06 01 F7", 20000)) << "the inquiry did not reach the instrument";

    int number = 0;
    while (SimInstrument::ParameterIndexOfNrpn(number) < 0)
        ++number;
    // Two values, so that the second is a change whatever the instrument held.
    TestSession().SendNrpn(number, 3);
    TestSession().SendNrpn(number, 4);
    EXPECT_TRUE(sim.WaitForLine("edit " + std::to_string(SimInstrument::ParameterIndexOfNrpn(number)) + " 4", 20000))
        << "a knob turned after the return did not reach the instrument";
}
