/*
 * Sends a program to the simulated instrument and checks that the same bytes come back, first
 * after selecting its slot and then after asking for the edit buffer. The test starts the
 * instrument, finds its ports, gives their names to the shared TestLink() and opens it. No program
 * data goes out before the instrument has answered an inquiry, and each stage is asserted because
 * the next one rests on it.
 */
#include "support/TestMidiSystem.h"
#include "model/RunState.h"
#include "midi/MidiSetup.h"
#include "support/TestSetupAnswers.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "midi/ProgramSend.h"
#include "midi/PortSetup.h"
#include "support/MidiTestSupport.h"
#include "model/LibrarySink.h"
#include "midi/BankSelection.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "platform/RtMidiClient.h"
#include "SimInstrumentProcess.h"
#include "support/ProgramFixtures.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

std::string FindName(const std::vector<std::string>& names, const std::string& part)
{
    // Takes the first name that contains part anywhere, so text that the MIDI system puts around
    // the client and port names does not matter.
    for (const auto& n : names)
        if (n.find(part) != std::string::npos)
            return n;
    return {};
}
}

// The edit-buffer round trip between the MIDI layer and the simulated instrument program,
// over real JACK MIDI ports.
TEST(SimInstrumentOverJack, EditBufferRoundTrip)
{
    if (!JackWanted())
        GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
    ProgramFixtures::BlankPrograms();

    const QString exe = qEnvironmentVariable("ZOR_BUILD_DIR") + "/tools/siminstrument/siminstrument";
    const std::string client = "Sim a4 " + std::to_string(QCoreApplication::applicationPid());
    QProcess sim;
    sim.start(exe, {"--name", QString::fromStdString(client)});
    ASSERT_TRUE(sim.waitForStarted(5000)) << exe.toStdString();
    // Also ends when the process stops, so an instrument that fails at its start is reported by
    // the next check without the full ten seconds.
    ASSERT_TRUE(WaitFor([&] { return sim.canReadLine() || sim.state() != QProcess::Running; }, 10000));
    ASSERT_EQ(sim.readLine().trimmed().toStdString(), "ready") << sim.readAllStandardError().toStdString();

    auto lister = JackClient();
    ASSERT_TRUE(lister->IsValid());
    std::string source, destination;
    // The result is not used here: the two assertions below tell which of the ports is missing.
    WaitFor([&] {
        source = FindName(lister->SourceNames(), client + " out");
        destination = FindName(lister->DestinationNames(), client + " in");
        return !source.empty() && !destination.empty();
    }, 5000);
    lister.reset();
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(destination.empty());
    TestLink().Ports().InPortName = source;
    TestLink().Ports().OutPortName = destination;
    TestLink().Ports().KeyboardPortName.clear();
    TestMidiSystem::PlugIn(&JackClient);
    TestLink().Open();
    // Open() must have kept the chosen ports; another name here would mean that the test talks to
    // something else.
    EXPECT_EQ(TestLink().Ports().InPortName, source);
    EXPECT_EQ(TestLink().Ports().OutPortName, destination);
    // A connection carries from the server's next period on: ask until the instrument answers.
    std::string status;
    TestSetupAnswers answers(TestSession());
    answers.Status_ = [&](const std::string& text) { status = text; };
    // At most 40 inquiries with up to 500 ms for each, about 20 seconds in all; the first status
    // text ends the loop.
    for (int attempt = 0; attempt < 40 && status.empty(); ++attempt) {
        TestApp().Setup().Poll();
        WaitFor([&] { return !status.empty(); }, 500);
    }
    ASSERT_FALSE(status.empty()) << "no answer to the device inquiry";

    // Write a program into a slot, select it (the instrument loads it into its edit buffer),
    // then ask for the edit buffer.
    Program p;
    p.SetData(ProgramFixtures::SampleData(41, "Over JACK"));
    ProgramSend::WriteToSlot(TestSession(), p, 2, 7);
    BankSelection::SelectPrg(TestSession(), 2, 7);
    EXPECT_TRUE(WaitFor([&] { return *TestSession().EditProgram()->Data() == *p.Data(); }, 5000)) << "program dump not answered";
    // Clears the edit program on the editor's side. It still equals p from the step before, so
    // without this the next wait would succeed with no dump received.
    TestSession().EditProgram()->SetData(Bytes(256, 0));
    InstrumentSysex::DumpRequest(TestSession(), 6, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return *TestSession().EditProgram()->Data() == *p.Data(); }, 5000)) << "edit-buffer dump not answered";
    EXPECT_EQ(TestSession().EditProgram()->TrimName(), "Over JACK");

    // The back end closes while the instrument is still running, and only then is the instrument
    // ended.
    miditest::StopBackEnd();
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(5000));
    ProgramFixtures::BlankPrograms();
}
