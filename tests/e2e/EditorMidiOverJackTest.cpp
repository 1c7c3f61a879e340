#include "support/TestMidiSystem.h"
#include "SimInstrumentProcess.h"
#include "midi/MidiSetup.h"
#include "support/TestSetupAnswers.h"
#include "JackXruns.h"
#include "support/TestSession.h"
#include "support/MidiTestSupport.h"
#include "app/App.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "model/AppFolders.h"
#include "edit/ParameterPaths.h"
#include "midi/KeyNoteScan.h"
#include "midi/PortSetup.h"
#include "midi/ClientBackEnd.h"
#include "midi/MidiRelay.h"
#include "models/NrpnMap.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "platform/RtMidiClient.h"
#include "platform/RtMidiDevice.h"
#include "support/ProgramFixtures.h"
#include "support/SimInstrument.h"
#include <optional>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const ClientBackEnd& clientBackEnd()
{
    static MidiRelay nowhere;
    static const ClientBackEnd none(nowhere);
    const auto* backEnd = dynamic_cast<const ClientBackEnd*>(TestLink().BackEnd());
    return backEnd ? *backEnd : none;
}

// A message as the instrument's report prints it: "in F0 01 ...".
std::string Reported(const Bytes& m)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s = "in";
    for (uint8_t b : m) {
        s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The editor's MIDI core on real JACK MIDI, the simulated instrument running as its own
// program, the MIDI settings file in a folder of the test's own.
class EditorOverJack : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!JackWanted())
            GTEST_SKIP() << "needs the JACK server that test.sh starts (ZOR_JACK=1)";
        ProgramFixtures::BlankPrograms();
        ASSERT_TRUE(folder.isValid());
        RunFolders::OfThisRun().Executable = folder.path().toStdString();
        // Received SysEx goes where the start-up sends it.
        // As the editor wires it at start-up, with every applied change noted.
        QObject::disconnect(&TestSession(), &EditSession::ParameterReceived, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::ParameterReceived, [this](int64_t index, int64_t value) {
            applied.emplace_back(index, value);
            TestSession().Instrument().ReceiveParameter(TestSession(), index, value);
        });
        answers.emplace(TestSession());
        answers->Status_ = [this](const std::string& text) { setupStatus = text; };

        ASSERT_TRUE(sim.Start()) << sim.Error();
        auto lister = JackClient();
        ASSERT_TRUE(lister->IsValid());
        ASSERT_TRUE(WaitFor([&] {
            source = sim.ListedSource(lister->SourceNames());
            destination = sim.ListedDestination(lister->DestinationNames());
            return !source.empty() && !destination.empty();
        }, 20000)) << "the instrument's ports are not listed";
    }

    std::optional<TestSetupAnswers> answers;

    void TearDown() override
    {
        miditest::StopBackEnd();
        RunFolders::OfThisRun().Executable = {};
    }

    // Starts the MIDI core with the instrument's ports chosen, as the setup window leaves them.
    void StartWithInstrument()
    {
        TestLink().Ports().InPortName = source;
        TestLink().Ports().OutPortName = destination;
        TestLink().Ports().KeyboardPortName.clear();
        TestMidiSystem::PlugIn(&JackClient);
        TestLink().Open(TestApp().MidiSettings());
    }

    // Both directions carry: a device inquiry is answered. A connection is live from the
    // server's next period on, so the inquiry is repeated until the answer comes.
    bool Online()
    {
        setupStatus.clear();
        for (int attempt = 0; attempt < 40 && setupStatus.empty(); ++attempt) {
            TestApp().Setup().Poll();
            WaitFor([&] { return !setupStatus.empty(); }, 500);
        }
        return setupStatus.find("Rerez a4") != std::string::npos;
    }

    QTemporaryDir folder;
    SimInstrumentProcess sim;
    std::string source, destination, setupStatus;
    std::vector<std::pair<int64_t, int64_t>> applied;
};

TEST_F(EditorOverJack, ListsTheInstrumentAndReopensItsPortsBySavedNameAfterARestart)
{
    StartWithInstrument();
    EXPECT_TRUE(Contains(TestLink().Listing().Sources, source));
    EXPECT_TRUE(Contains(TestLink().Listing().Destinations, destination));
    EXPECT_EQ(clientBackEnd().CurrentSource(), source);
    EXPECT_EQ(clientBackEnd().CurrentDest(), destination);

    // Shut-down writes the settings; another device appears before the next start, so the
    // saved entry numbers may point elsewhere now, and only the names find the instrument.
    TestLink().Close(TestApp().MidiSettings());
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(AppFolders::AppAppPath(TestSession().Profile()) + RunState::MidiFileName(TestSession()))));
    platform::RtMidiDevice other("Another Device " + sim.Client(), platform::RtMidiClient::Backend::Jack);
    ASSERT_TRUE(other.IsValid());
    TestLink().Ports().InPortName.clear();
    TestLink().Ports().OutPortName.clear();
    TestLink().Ports().InPortNumber = TestLink().Ports().OutPortNumber = -1;

    TestMidiSystem::PlugIn(&JackClient);

    TestLink().Open(TestApp().MidiSettings());
    EXPECT_EQ(TestLink().Ports().InPortName, source);
    EXPECT_EQ(TestLink().Ports().OutPortName, destination);
    ASSERT_TRUE(TestLink().OutputOpen());
    EXPECT_EQ(clientBackEnd().CurrentDest(), destination);
    EXPECT_EQ(clientBackEnd().CurrentSource(), source);
    ASSERT_TRUE(Online()) << "status: " << setupStatus;

    // An NRPN from the editor is applied by the instrument: NRPN 23 is parameter 28.
    ASSERT_TRUE(sim.Command("set 28 1"));
    TestSession().SendNrpn(23, 77);
    EXPECT_TRUE(sim.WaitForLine("edit 28 77", 20000));
}

TEST_F(EditorOverJack, AnNrpnAndAProgramDumpFromTheInstrumentReachTheEditProgramAndTheBankMemory)
{
    StartWithInstrument();
    ASSERT_TRUE(Online()) << "status: " << setupStatus;

    ASSERT_TRUE(sim.Command("nrpn 23 99"));
    EXPECT_TRUE(WaitFor([] { return (*TestSession().EditProgram()->Data())[28] == 99; }, 20000));
    EXPECT_EQ(applied, (std::vector<std::pair<int64_t, int64_t>>{{28, 99}}));

    // A program sent from the instrument's front panel: slot B18.
    const SimInstrument reference;
    const Bytes& stored = reference.Memory[1][17];
    ASSERT_TRUE(sim.Command("dump 1 17"));
    const auto& slot = TestSession().Slot(1, 17);
    EXPECT_TRUE(WaitFor([&] { return slot && slot->Data() && *slot->Data() == stored; }, 20000));
    EXPECT_EQ(*TestSession().EditProgram()->Data(), stored);
    EXPECT_EQ(TestSession().EditProgram()->TrimName(), "Sim B18");
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 1);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 17);
}

TEST_F(EditorOverJack, AFloodOfNrpnArrivesWholeAndInOrderAndTheQueueDrains)
{
    StartWithInstrument();
    ASSERT_TRUE(Online()) << "status: " << setupStatus;
    JackXruns xruns;
    ASSERT_TRUE(xruns.Listening());

    // Change i sets NRPN 120 + i / 256 (sequencer bytes 120..159) to i % 256. A last NRPN of its
    // own closes each flood: once it is applied, everything sent before it has come or is lost.
    constexpr int count = 10000;
    auto inOrder = [&] {
        for (int i = 0; i < count; ++i)
            if (applied[size_t(i)] != std::make_pair(int64_t(120 + i / 256), int64_t(i % 256)))
                return false;
        return true;
    };
    for (int attempt = 1;; ++attempt) {
        const int xrunsBefore = xruns.Count();
        applied.clear();
        ASSERT_TRUE(sim.Command("flood " + std::to_string(count) + " 120", 120000));
        ASSERT_TRUE(sim.Command("nrpn 23 " + std::to_string(attempt)));
        const std::pair<int64_t, int64_t> closing{28, attempt};
        WaitFor([&] { return !applied.empty() && applied.back() == closing && TestLink().Queue().Count() == 0; }, 120000);
        const bool whole = applied.size() == size_t(count) + 1 && applied.back() == closing && inOrder();
        // The server lost a period's MIDI on a busy machine: the exchange runs again.
        if (whole || xruns.Count() == xrunsBefore || attempt == 5)
            break;
    }
    ASSERT_EQ(applied.size(), size_t(count) + 1) << xruns.Count() << " xruns reported";
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(applied[size_t(i)], std::make_pair(int64_t(120 + i / 256), int64_t(i % 256))) << "change " << i;
    EXPECT_EQ(TestLink().Queue().Count(), 0);
    for (int n = 120; n < 159; ++n)
        EXPECT_EQ((*TestSession().EditProgram()->Data())[size_t(n)], 255) << n;
    EXPECT_EQ((*TestSession().EditProgram()->Data())[159], (count - 1) % 256);
}

TEST_F(EditorOverJack, AWholeBankWrittenFromTheEditorArrivesByteForByte)
{
    StartWithInstrument();
    ASSERT_TRUE(Online()) << "status: " << setupStatus;

    JackXruns xruns;
    ASSERT_TRUE(xruns.Listening());
    std::vector<std::string> sent, received;
    for (int attempt = 1;; ++attempt) {
        const size_t from = sim.Lines().size();
        const int xrunsBefore = xruns.Count();
        sent.clear();
        for (int program = 0; program < 128; ++program) {
            Program p;
            p.SetData(ProgramFixtures::SampleData(unsigned(program + 1), "Bank " + std::to_string(program)));
            ProgramSend::WriteToSlot(TestSession(), p, 1, program);
            sent.push_back(Reported(ProgramSend::FormatProgramDump(TestSession(), p, 1, program)));
        }
        // This exchange's lines only: an earlier attempt's last program must not count.
        const auto arrived = [&] {
            received.clear();
            const std::vector<std::string> lines = sim.Lines();
            for (size_t i = from; i < lines.size(); ++i)
                if (lines[i].rfind("in F0 01 29 02 ", 0) == 0)
                    received.push_back(lines[i]);
            return !received.empty() && received.back() == sent.back();
        };
        const bool last = WaitFor(arrived, 60000);
        // The server lost a period's MIDI on a busy machine: the exchange runs again.
        if ((last && received == sent) || xruns.Count() == xrunsBefore || attempt == 5) {
            ASSERT_TRUE(last) << "the last program did not arrive; " << xruns.Count() << " xruns reported";
            break;
        }
    }
    EXPECT_EQ(received, sent);
}

} // namespace
