/*
 * Hands raw SysEx messages to InstrumentSysex::MIDIExclRec and checks what they change in the
 * session and which signals and answers follow. The fixture turns signals, message boxes and setup
 * answers into lines of text in one list, so a test compares the content of the effects and their
 * order together. Well-formed messages come from the ProgramSend formatters, and a test that needs
 * a bad one then alters its bytes or its length. Where a program dump lands depends on the bank
 * receive flag, which has to be set before the message is handed over.
 */
#include "model/RunState.h"
#include "support/TestSetupAnswers.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "midi/ProgramSend.h"
#include "midi/EditBufferRequests.h"
#include "midi/OnLineState.h"
#include "midi/InstrumentGlobals.h"
#include "midi/MidiSetup.h"
#include "midi/SetupAnswers.h"
#include "support/TestApp.h"
#include "model/LibrarySink.h"
#include "model/PhantomBankSink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "support/ProgramFixtures.h"
#include <gtest/gtest.h>

namespace {
// Records what the model asks of the windows while a received message is handled.
class ReceivedDumps : public ::testing::Test {
protected:
    // Effects in the order they happened. Comparisons take the whole list, so a test clears it
    // between steps that it checks apart.
    std::vector<std::string> calls;
    // The session's Quiet() value at the moment ProgramChanged was emitted; -1 means no such
    // signal has come yet.
    int gonotSeenByDisplay = -1;
    TestSetupAnswers answers{TestSession()};

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        TestSession().Reception().SetOnLine(false);
        // What the editor's views and bank lists redraw from.
        QObject::connect(&TestSession(), &EditSession::ProgramChanged, [this](bool shown) {
            // Read inside the slot, because Quiet() is back at 0 once MIDIExclRec returns and a
            // later look could not tell whether it was raised during the redraw.
            gonotSeenByDisplay = TestSession().Quiet();
            if (shown)
                calls.push_back("display " + TestSession().EditProgram()->TrimName());
        });
        QObject::connect(&TestSession(), &EditSession::BankSlotChanged, [this](int bank, int program) {
            calls.push_back("slot " + std::to_string(bank) + " " + std::to_string(program));
        });
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { calls.push_back("box " + t); };
        QObject::connect(&TestSession().BankViews(), &BankWindows::ReceiveProgress, [this](int bank, int program, const std::string& t) {
            calls.push_back("progress " + std::to_string(bank) + " " + std::to_string(program) + " " + t);
        });
        QObject::connect(&TestSession().Library(), &LibrarySink::AddToLibrary, [this](const Bytes& d, int cat) {
            calls.push_back("library " + std::to_string(d.size()) + " " + std::to_string(cat));
        });
        QObject::connect(&TestSession().Phantoms(), &PhantomBankSink::AddToPhantom, [this](const std::string& name, int cat, bool ask) {
            calls.push_back("phantom " + name + " " + std::to_string(cat) + (ask ? " ask" : ""));
        });
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowWriteWindow, [this] { calls.push_back("write"); });
        QObject::connect(&TestSession().Library(), &LibrarySink::CopyToLibraryBuffer, [this](const Program& p, bool reset) {
            calls.push_back("copy " + p.TrimName() + (reset ? " reset" : ""));
        });
        // Both answers carry plain text, so the prefix alone tells a device reply from a global
        // dump in the list.
        answers.Status_ = [this](const std::string& t) { calls.push_back("status " + t); };
        answers.OnLine_ = [this](const std::string& t) { calls.push_back("online " + t); };
    }

    // Builds the 300-byte dump of one bank slot. The seed differs between the slots used here, for
    // example 405 for bank 2, program 5 and 326 for bank 1, program 126, so programs meant for
    // different slots are not built from the same seed.
    static Bytes ProgramDump(int bank, int program, const std::string& name, int model = 0x29)
    {
        Program p;
        p.SetData(ProgramFixtures::SampleData(unsigned(bank * 200 + program), name, 3));
        Bytes m = ProgramSend::FormatProgramDump(TestSession(), p, bank, program);
        // Byte 2 is the model number. It is replaced after formatting, so a dump with a foreign
        // number is well formed otherwise and is dropped for its model alone.
        m[2] = uint8_t(model);
        return m;
    }
    // Builds the 298-byte edit buffer dump, which names no bank or program. The 6 given to
    // SampleData comes back as the category in the library and phantom calls.
    static Bytes EditDump(const std::string& name)
    {
        Program p;
        p.SetData(ProgramFixtures::SampleData(77, name, 6));
        return ProgramSend::FormatProgramEdit(TestSession(), p);
    }
};
}

// With no bank receive running, a slot dump fills the edit program and its slot, makes that slot
// the current one and puts the session on-line. It must do so alike for the three model numbers.
TEST_F(ReceivedDumps, SingleProgramDumpBecomesEditAndSlotProgram)
{
    Bytes m = ProgramDump(2, 5, "Single");
    for (int model : {0x25, 0x27, 0x29}) {
        calls.clear();
        m[2] = uint8_t(model);
        // Zeroed on each pass; otherwise the data stored for the previous model would satisfy the
        // comparison below.
        TestSession().Slot(2, 5)->SetData(Bytes(256, 0));
        InstrumentSysex::MIDIExclRec(TestSession(), m);
        EXPECT_EQ(TestSession().Reception().CurrentBank(), 2);
        EXPECT_EQ(TestSession().Reception().CurrentProgram(), 5);
        EXPECT_EQ(TestSession().EditProgram()->TrimName(), "Single");
        EXPECT_EQ(*TestSession().Slot(2, 5)->Data(), *TestSession().EditProgram()->Data());
        EXPECT_NE(TestSession().Slot(2, 5)->Data(), TestSession().EditProgram()->Data()); // separate copies
        EXPECT_EQ(calls, (std::vector<std::string>{"display Single", "slot 2 5"}));
        EXPECT_EQ(gonotSeenByDisplay, 1);
        EXPECT_EQ(TestSession().Quiet(), 0);
        EXPECT_TRUE(TestSession().Reception().OnLine());
    }
}

TEST_F(ReceivedDumps, DumpForASlotOutsideTheBankMemoryIsIgnored)
{
    Bytes before = *TestSession().EditProgram()->Data();
    // Banks 9, 127 and 255 and program 128 are out of range; 128 is one past the last program,
    // 127.
    for (auto [bank, program] : {std::pair{9, 0}, std::pair{127, 3}, std::pair{0, 128}, std::pair{255, 255}}) {
        Bytes m = ProgramDump(0, 0, "Outside");
        // The address is written into a finished dump, so length, model and command stay right and
        // only the slot can be the reason for ignoring it.
        m[4] = uint8_t(bank);
        m[5] = uint8_t(program);
        // The flag selects a different way of storing, so the range has to hold on both ways.
        for (bool receiving : {false, true}) {
            TestSession().Reception().SetBankReceiveRunning(receiving);
            InstrumentSysex::MIDIExclRec(TestSession(), m);
        }
    }
    EXPECT_EQ(*TestSession().EditProgram()->Data(), before);
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 0);
    EXPECT_EQ(TestSession().Reception().CurrentProgram(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ReceivedDumps, WrongLengthsAreIgnoredShortOnesReported)
{
    Bytes before = *TestSession().EditProgram()->Data();
    Bytes shortMsg = {0xF0, 0x01, 0x29, 0x02, 0xF7};
    InstrumentSysex::MIDIExclRec(TestSession(), shortMsg);
    // The text gives the length in decimal and the bytes in hex without leading zeros. The command
    // byte 2 alone is enough to have the message named.
    EXPECT_EQ(calls, (std::vector<std::string>{"box PROGRAM EDIT BUFFER DUMP len:( 5) F0 1 29 2 F7"}));
    calls.clear();
    Bytes e = EditDump("Edit");
    // A byte from the middle goes, so F0 and F7 still frame the message and only its length is
    // wrong: 298 - 1 = 297.
    e.erase(e.begin() + 10); // 297 bytes
    InstrumentSysex::MIDIExclRec(TestSession(), e);
    Bytes p = ProgramDump(1, 1, "P");
    p.push_back(0xF7); // 301 bytes
    InstrumentSysex::MIDIExclRec(TestSession(), p);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(*TestSession().EditProgram()->Data(), before);
}

TEST_F(ReceivedDumps, DispatchByModelCommandAndLength)
{
    // Foreign model byte, unknown command, a message too short for a command byte.
    for (const Bytes& m : {ProgramDump(0, 1, "Foreign", 0x30), Bytes{0xF0, 0x01, 0x29, 0x06, 0xF7},
                           Bytes{0xF0, 0xF7}, Bytes{0xF0, 0x01, 0x29}, InstrumentSysex::DeviceInquiry}) {
        InstrumentSysex::MIDIExclRec(TestSession(), m);
        // A dropped message must leave Quiet() balanced too, or the editor would stay quiet after
        // it.
        EXPECT_EQ(TestSession().Quiet(), 0);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(TestSession().Reception().OnLine());

    // A device-inquiry reply names the instrument.
    InstrumentSysex::MIDIExclRec(TestSession(), {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x29, 0, 0, 0, 0x21, 0, 1, 0, 0xF7});
    // The versions come from bytes 10 to 12 of the reply. 0x21 holds both digits of 2.1, while the
    // voice version has its minor digit first: 0, 1 reads as 1.0.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "status  ZOR - Rerez a4 - Main Software version: 2.1 Voice Software version: 1.0"}));
    calls.clear();

    // A global dump: on-line and the values; the setup's status line says so only where the
    // setup exists, and the answer makes none.
    const SetupAnswers shipped(TestSession(), TestApp().Setup());
    Bytes global = {0xF0, 0x01, 0x29, 0x0F};
    // Each value takes two bytes, low four bits first: 20 goes out as 4, 1 and is read back as 4 +
    // 16. The message is 4 + 42 + 1 = 47 bytes long.
    for (int k = 0; k < 21; ++k) {
        global.push_back(uint8_t(k & 0x0F));
        global.push_back(uint8_t(k >> 4 ? 1 : 0));
    }
    global.push_back(0xF7);
    // No value sent is -1, so entry 21 still holding it shows that the dump wrote just its 21
    // values.
    TestSession().MainPar().fill(-1);
    InstrumentSysex::MIDIExclRec(TestSession(), global);
    const std::string onLine = "VUVI DADUR OROREDARAVE:  Rerez a4 ON-LINE";
    EXPECT_EQ(calls, std::vector<std::string>{"online " + onLine});
    EXPECT_EQ(TestApp().Setup().Existing(), nullptr);
    EXPECT_TRUE(TestSession().Reception().OnLine());
    for (int k = 0; k < 21; ++k)
        EXPECT_EQ(TestSession().MainPar()[size_t(k)], k) << k;
    EXPECT_EQ(TestSession().MainPar()[21], -1);
    // Instance() creates the setup, so from here on the same dump has a status line to write to.
    PortSetup& setup = TestApp().Setup().Instance();
    setup.SetOffLine();
    InstrumentSysex::MIDIExclRec(TestSession(), global);
    EXPECT_EQ(setup.StatC().Text, onLine);
    EXPECT_FALSE(setup.StatC().Bold) << "still off-line";
}

// A bank receive's dump goes into the slot that came (not the edit program) and is told to the
// receive, which asks for what follows.
TEST_F(ReceivedDumps, BankReceiveStoresTheArrivedSlotAndTellsTheReceive)
{
    TestSession().Reception().SetBankReceiveRunning(true);
    Bytes editBefore = *TestSession().EditProgram()->Data();
    InstrumentSysex::MIDIExclRec(TestSession(), ProgramDump(1, 126, "  Pad 126 "));
    // The progress text counts for the user: bank 1 is shown as B and program 126 as 127, and the
    // name loses its outer spaces.
    EXPECT_EQ(calls, (std::vector<std::string>{"slot 1 126", "progress 1 126 Receiving Programs B: 127 Pad 126"}));
    EXPECT_EQ(TestSession().Slot(1, 126)->TrimName(), "Pad 126");
    EXPECT_EQ(*TestSession().EditProgram()->Data(), editBefore);
    // The dump was for bank 1, yet the current bank stays 0: a running receive does not move the
    // user's selection.
    EXPECT_EQ(TestSession().Reception().CurrentBank(), 0);
    calls.clear();
    InstrumentSysex::MIDIExclRec(TestSession(), ProgramDump(3, 127, "D128"));
    // Program 127 of bank D is stored like the others, and even here MIDIExclRec leaves the
    // running flag alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"slot 3 127", "progress 3 127 Receiving Programs D: 128 D128"}));
    EXPECT_TRUE(TestSession().Reception().BankReceiveRunning()) << "the receive ends it";
}

TEST_F(ReceivedDumps, EditBufferDumpServesPendingDestinationsInOrder)
{
    InstrumentSysex::MIDIExclRec(TestSession(), EditDump("Unrequested"));
    EXPECT_EQ(calls, (std::vector<std::string>{"display Unrequested"}));
    EXPECT_EQ(TestSession().EditProgram()->TrimName(), "Unrequested");
    calls.clear();

    // A reference into the session, so setting the flags here is what arms the next edit dump.
    EditSession::DumpDestinations& to = TestSession().PendingDump();
    to.ToLibrary = to.ToPhantom = to.ToWrite = to.ToCopy = true;
    // A recognisable filling for slot 0/0, to show below that an edit dump stays out of the bank
    // memory.
    TestSession().Slot(0, 0)->SetData(Bytes(256, 1));
    InstrumentSysex::MIDIExclRec(TestSession(), EditDump("Wanted"));
    // The display comes first, then library, phantom, write window and copy. 256 is the size of
    // the program data, not of the 298-byte message.
    EXPECT_EQ(calls, (std::vector<std::string>{"display Wanted", "library 256 6", "phantom Wanted 6 ask", "write",
                                               "copy Wanted reset"}));
    // The flags serve one dump; left set, the next unrequested dump would be copied to all four
    // places again.
    EXPECT_FALSE(TestSession().PendingDump().Any());
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), Bytes(256, 1));
}
