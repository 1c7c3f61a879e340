/*
 * Exercises the phantom bank collection through its file format, its bank and program lists, and
 * its menu commands. The Phantom fixture joins a PhantomCollection to the test session and to a
 * Fake that stands in for dialogs, questions, the copy buffer and file saving, taking its replies
 * from fixture fields and recording what it is given. Tests add banks made by BankOf, move the
 * list selections, run a command, and compare bank bytes, names, rows or written files. SetActive
 * decides which mode a command meets: several editing commands do nothing while the collection is
 * inactive. Selecting a bank row must reach SelectBank, which the fixture wires up in SetUp.
 */
#include "model/RunState.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "support/ModuleState.h"
#include "library/PhantomCollection.h"
#include "model/WholeFile.h"
#include "model/LibrarySink.h"
#include "support/ProgramFixtures.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include "models/RerezA4Model.h"

using Answer = PhantomServices::Answer;

namespace {
// Builds one whole bank of 128 programs of 256 bytes, 32768 bytes in all. A seed gives the same
// bytes again, so tests rebuild the expected bank instead of keeping a copy. Multiplying by 1000
// keeps the program seeds of different banks apart, since p stays below 128. Slot 13 of bank 2
// gets seed 2013, name "P13" and category 3.
Bytes BankOf(unsigned seed, const std::string& prefix = "P")
{
    Bytes b;
    for (int p = 0; p < 128; ++p) {
        const Bytes r = ProgramFixtures::SampleData(seed * 1000 + unsigned(p), prefix + std::to_string(p), p % 10);
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

// A file that cannot be opened gives an empty result, which a test uses to show that nothing was
// written.
Bytes ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void WriteFile(const std::string& path, const Bytes& b)
{
    // Binary mode keeps CR and LF as given, and those bytes matter to the reader of bank names.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

Bytes Text(const std::string& s) { return ToBytes(s); }

// The shown bank's programs joined in slot order.
Bytes ShownBank(const PhantomCollection& phc)
{
    Bytes out;
    // A slot without data is skipped, so the result is shorter than a bank when a program is
    // missing.
    for (const auto& p : phc.BankPrograms())
        if (p.Data())
            out.insert(out.end(), p.Data()->begin(), p.Data()->end());
    return out;
}

class Phantom : public ::testing::Test {
protected:
    // Keeps what the collection says and asks, and answers from the fixture's fields.
    struct Fake final : PhantomServices {
        // Refers back to the fixture, so a test can set replies and read the records without
        // touching the fake itself.
        Phantom& t;
        explicit Fake(Phantom& t) : t(t) {}
        void Message(const std::string& m) override { t.messages.push_back(m); }
        Answer Ask(const std::string& q, bool) override
        {
            t.questions.push_back(q);
            // With no answer queued the reply is No, so a test that queues nothing takes the
            // refusing path. Queued answers are used up from the front, one for each question.
            if (t.answers.empty())
                return Answer::No;
            Answer a = t.answers.front();
            t.answers.erase(t.answers.begin());
            return a;
        }
        // Load and save dialogs share savePath, so a file just saved can be loaded back without
        // setting the path again. An empty optional plays a cancelled dialog.
        std::optional<std::string> DialogLoad(const std::string&, const FileType*) override { return t.savePath; }
        std::optional<std::string> DialogSave(const std::string&, const FileType*) override { return t.savePath; }
        bool FileSaveAs(const Bytes& d, const std::string&, const std::string& name) override
        {
            // Keeps the bytes in memory instead of writing a file, together with the name the
            // collection proposed.
            t.savedAs = d;
            t.suggestedName = name;
            return true;
        }
        std::string PrefFolder() override { return {}; }
        void CopyClear() override { t.copyBuffer.clear(); }
        void CopyAdd(const Program& p) override
        {
            // The entry is created first and then filled with CopyFrom, so the buffer holds
            // Program objects of its own.
            t.copyBuffer.emplace_back();
            t.copyBuffer.back().CopyFrom(p);
        }
        std::vector<Program> CopyBuffer() override { return t.copyBuffer; }
        void RequestEditBuffer() override {}
        void SendEdit(const Program&) override {}
        void ShowEditor() override {}
        int PopCategory() override { return -1; }
        int PopMenu(const std::vector<std::pair<std::string, int>>&, int, int) override { return 0; }
        std::vector<Bytes> TopKids() override { return t.topKids; }
        void TransmitPhantomBank(int, const std::vector<const Program*>&) override {}
        Bytes FactoryFile() override { return t.factoryFile; }
        std::string FactorySelection() override { return {}; }
    };

    Phantom() : initData(ProgramFixtures::InstallInitialProgram()) {}
    // An empty tag type that picks the constructor which sets up a session without an initial
    // program.
    struct NoInitialProgram {};
    explicit Phantom(NoInitialProgram) : initData(StartWithoutInitialProgram()) {}
    // Runs while initData is being initialised, so the fresh session exists before phc is built on
    // it. The empty result leaves initData empty as well.
    static Bytes StartWithoutInitialProgram()
    {
        FreshSession(std::make_shared<RerezA4Model>(Bytes()));
        return {};
    }

    // The model's initial program, made first: the session the collection works on is made
    // with the model.
    Bytes initData;
    QTemporaryDir dir;
    std::vector<std::string> messages, questions;
    std::vector<Answer> answers;
    std::optional<std::string> savePath;
    std::vector<Program> copyBuffer;
    Bytes savedAs;
    std::string suggestedName;
    std::vector<Bytes> topKids;
    Bytes factoryFile;
    // Must stand before phc, which takes a reference to it, and after the fields it reports to.
    // Members are destroyed in reverse order, so the collection goes before its services.
    Fake fake{*this};
    PhantomCollection phc{TestSession(), fake};
    // References to the collection's own lists, so a selection set here is the one its commands
    // see. They have to follow phc.
    PhantomList& banks = phc.BankRows();
    PhantomList& progs = phc.ProgRows();

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        ModuleState::ResetAll();
        TestSession().NewEditProgram();
        // Gives the categories predictable names, so the list's category column can be compared
        // with text such as "Cat3".
        NameCategories(TestSession(), [](int c) { return "Cat" + std::to_string(c); });
        // Makes SetListIndex on the bank list behave like a click: the change of selection runs
        // SelectBank. With banks as the context object the connection ends together with the list.
        QObject::connect(&banks, &PhantomList::SelectionChanged, &banks, [this] { phc.SelectBank(); });
    }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // Bank index i holds BankOf(i + 1), the numbering the expectations count on.
    void ThreeBanks()
    {
        phc.AddBank(BankOf(1), "Strings");
        phc.AddBank(BankOf(2), "Second");
        phc.AddBank(BankOf(3), "Leads");
    }
};
}

TEST_F(Phantom, CollectionFileLayoutAndReadBack)
{
    phc.Populate();
    ThreeBanks();
    // The user clears the second bank's name in place.
    phc.SetActive(true);
    // The new name is read from the edited cell, so the cell has to change before the rename is
    // run, and the collection has to be active.
    banks.SetCell(1, 1, "");
    phc.ExeRenamePhantomBank(1);
    phc.SetActive(false);
    phc.PreSavePhantom(Path("c.dat"));
    const Bytes file = ReadFile(Path("c.dat"));
    Bytes expect = BankOf(1);
    for (unsigned s : {2u, 3u}) {
        Bytes b = BankOf(s);
        expect.insert(expect.end(), b.begin(), b.end());
    }
    // The marker follows the last bank directly, then come the names, each ended by CR LF. The
    // cleared name still takes up its own empty line; without it "Leads" would move to the second
    // bank.
    const Bytes tail = Text("endofbanksStrings\r\n\r\nLeads\r\n");
    expect.insert(expect.end(), tail.begin(), tail.end());
    ASSERT_EQ(file.size(), 98304u + tail.size());
    EXPECT_EQ(file, expect);

    PhantomCollection other{TestSession(), fake};
    ASSERT_TRUE(other.PreLoadPhantom(Path("c.dat")));
    EXPECT_EQ(other.UsedCount(), 2);
    // The empty name is replaced on reading by one made from the bank's number.
    EXPECT_EQ(other.BankNames(), (std::vector<std::string>{"Strings", "BANK 2", "Leads"}));
    EXPECT_EQ(other.Banks().at(2)->ToBytes(), BankOf(3));
}

TEST_F(Phantom, ReaderChecks)
{
    ThreeBanks();
    // banks and names count only where ok is true; for a refused file the test checks that the old
    // content stayed.
    struct Case {
        const char* what;
        Bytes file;
        bool ok;
        int banks;
        std::vector<std::string> names;
    };
    Bytes b0 = BankOf(7);
    auto with = [](Bytes data, const std::string& tail) {
        const Bytes t = Text(tail);
        data.insert(data.end(), t.begin(), t.end());
        return data;
    };
    // A program of bank 0 whose bytes read "endofbanks": the marker only counts after whole banks.
    Bytes inner = b0;
    const Bytes m = Text("endofbanks");
    // Overwrites 10 bytes inside program 0, so the bank keeps its length and only a reader that
    // stops at the first marker text would go wrong.
    std::copy(m.begin(), m.end(), inner.begin() + 184);
    // Here the clean bank comes first and the one with the marker text second, so the false marker
    // lies beyond the first 32768 bytes.
    Bytes twoBanks = with(b0, "");
    twoBanks.insert(twoBanks.end(), inner.begin(), inner.end());
    // Two rules show in the names. A name counts only when a CR ends it: "A" at the end of the
    // file, or ended by LF alone, becomes "BANK 1". Names beyond the number of banks are dropped.
    // In the 40000 byte case one bank of 32768 is kept and the remaining 7232 bytes are ignored.
    const std::vector<Case> cases = {
        {"exactly one bank, no marker", b0, false, 3, {}},
        {"marker after 32767 bytes", with(Bytes(b0.begin(), b0.end() - 1), "endofbanksX\r\n"), false, 3, {}},
        {"40000 bytes of data", with(with(b0, std::string(40000 - 32768, 'z')), "endofbanksOne\r\n"), true, 1, {"One"}},
        {"marker text inside bank 0", with(inner, "endofbanksA\r\n"), true, 1, {"A"}},
        {"marker text inside bank 1", with(twoBanks, "endofbanksA\r\nB\r\n"), true, 2, {"A", "B"}},
        {"more names than banks, last without CR", with(b0, "endofbanksA\r\nB\r\nC"), true, 1, {"A"}},
        {"name without CR", with(with(b0, ""), "endofbanksA"), true, 1, {"BANK 1"}},
        {"LF alone", with(b0, "endofbanksA\nB\n"), true, 1, {"BANK 1"}},
        {"emptied collection", Text("endofbanks"), true, 0, {}},
    };
    for (const auto& c : cases) {
        PhantomCollection phc2{TestSession(), fake};
        // A bank that is in none of the files: a successful load must replace it and a refused one
        // must leave it alone.
        phc2.AddBank(BankOf(1), "Keep");
        WriteFile(Path("r.dat"), c.file);
        EXPECT_EQ(phc2.PreLoadPhantom(Path("r.dat")), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(phc2.BankCount(), c.banks) << c.what;
            EXPECT_EQ(phc2.BankNames(), c.names) << c.what;
            if (c.banks > 0) {
                EXPECT_EQ(phc2.Banks().at(0)->ToBytes(), std::string(c.what) == "marker text inside bank 0" ? inner : b0) << c.what;
            }
        } else {
            EXPECT_EQ(phc2.BankNames(), std::vector<std::string>{"Keep"}) << c.what;
        }
    }
}

// A collection cut short, read as the start-up and the collection load read it: every whole
// program is kept, a bank cut short is filled up with the initial program.
TEST_F(Phantom, CutCollectionKeepsEveryWholeProgram)
{
    ThreeBanks();
    // Three banks, the 10 byte marker and 24 bytes of names make 98338 bytes, and the cases cut
    // this from the end.
    const Bytes whole = phc.FormatCollection();
    const struct {
        const char* what;
        size_t size;
        bool ok;
        std::vector<std::string> names;
        std::string kept;
        // Worked from the size: 60633 bytes hold 236 whole programs of 256. 128 of them fill the
        // first bank and 108 go to the second, whose other 20 slots are filled up. Cutting 3 bytes
        // off the whole file leaves "Lead" without its CR, so that bank is called "BANK 3".
        int lastWhole; // programs of the last bank from the file
    } cases[] = {
        {"inside bank 1", 20000, true, {"BANK 1"}, "78 programs kept, the other 50 from the initial program", 78},
        {"inside the first program", 255, false, {}, "", 0},
        {"inside bank 2", 60633, true, {"BANK 1", "BANK 2"}, "236 programs kept, the other 20 from the initial program", 108},
        {"at a bank boundary", 65536, true, {"BANK 1", "BANK 2"}, "256 programs kept", 128},
        {"inside the marker", 98304 + 5, true, {"BANK 1", "BANK 2", "BANK 3"}, "384 programs kept", 128},
        {"inside the last name", whole.size() - 3, true, {"Strings", "Second", "BANK 3"}, "384 programs kept", 128},
        {"whole", whole.size(), true, {"Strings", "Second", "Leads"}, "384 programs kept", 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Path("cut.dat"), Bytes(whole.begin(), whole.begin() + long(c.size)));
        PhantomCollection back{TestSession(), fake};
        back.AddBank(BankOf(9), "Keep");
        // Called with true, LoadCollection takes data that has no marker, which PreLoadPhantom
        // refuses in ReaderChecks.
        ASSERT_EQ(back.LoadCollection(*WholeFile::ReadBuffer(Path("cut.dat")), true), c.ok);
        if (!c.ok) {
            EXPECT_EQ(back.BankNames(), std::vector<std::string>{"Keep"});
            continue;
        }
        // Even a cut that loses no program, such as one inside the marker, has to be reported;
        // only the complete file is not.
        EXPECT_EQ(back.LastLoadFellBack(), c.size != whole.size());
        EXPECT_EQ(back.LastLoadKept(), c.kept);
        ASSERT_EQ(back.BankNames(), c.names);
        const int last = back.BankCount() - 1;
        const Bytes source = BankOf(unsigned(last + 1));
        // The first and the last program taken from the file are compared, which would show data
        // shifted or cut at the wrong slot.
        for (int p : {0, c.lastWhole - 1})
            EXPECT_EQ(back.GetPrgData(last, p), Bytes(source.begin() + p * 256, source.begin() + (p + 1) * 256)) << p;
        // Does not run when lastWhole is 128, as the bank then has no filled slots.
        for (int p = c.lastWhole; p < 128; ++p)
            EXPECT_EQ(back.GetPrgData(last, p), initData) << p;
    }
}

TEST_F(Phantom, FirstStartAndRemovingEveryBankLasts)
{
    const std::string file = Path("tesk_phantombanks.dat");
    // The file does not exist yet, so the collection starts with one bank made of the initial
    // program.
    phc.Load(file);
    ASSERT_EQ(phc.BankNames(), std::vector<std::string>{"INITIAL PROGRAMS"});
    EXPECT_EQ(phc.GetPrgData(0, 127), initData);
    phc.PreSavePhantom(file);
    // 32768 bytes of bank, 10 of marker, 16 of name and 2 of line end make 32796.
    EXPECT_EQ(ReadFile(file).size(), 32796u);

    // The user removes the only bank; quit writes the empty collection and the next start keeps it empty.
    phc.SetActive(true);
    phc.Populate();
    phc.MenuEditClearBank();
    EXPECT_EQ(phc.BankCount(), 0);
    EXPECT_EQ(banks.RowCount(), 0);
    EXPECT_EQ(progs.RowCount(), 0);
    phc.PreSavePhantom(file);
    // The marker alone is what tells an emptied collection from a first start. With no file
    // written, the next Load would bring the initial bank back.
    EXPECT_EQ(ReadFile(file), Text("endofbanks"));
    PhantomCollection next{TestSession(), fake};
    next.Load(file);
    EXPECT_EQ(next.BankCount(), 0);
}

TEST_F(Phantom, SaveSetWritesItsFileAndNewCollectionKeepsOnCancelledSave)
{
    ThreeBanks();
    phc.SetActive(true);
    phc.Populate();
    savePath = Path("set.virir_banks");
    phc.MenuFileSaveBankCollectionFile();
    EXPECT_EQ(ReadFile(*savePath), phc.FormatCollection());

    // Yes, then the save dialog cancelled: nothing is lost.
    savePath.reset();
    answers = {Answer::Yes};
    phc.MenuEditNewCollection();
    EXPECT_EQ(questions.back(), "Save Current Collection?");
    EXPECT_EQ(phc.BankCount(), 3);
    answers = {Answer::Cancel};
    phc.MenuEditNewCollection();
    EXPECT_EQ(phc.BankCount(), 3);
    // Yes with a save: written, then one fresh bank.
    savePath = Path("before-new.virir_banks");
    answers = {Answer::Yes};
    phc.MenuEditNewCollection();
    // Three banks, the marker of 10 bytes, and "Strings", "Second" and "Leads" with their line
    // ends, 9 + 8 + 7 = 24.
    EXPECT_EQ(ReadFile(*savePath).size(), 3u * 32768 + 10 + 24);
    EXPECT_EQ(phc.BankNames(), std::vector<std::string>{"INITIAL PROGRAMS"});
    EXPECT_EQ(banks.RowCount(), 1);
    // Loading the saved set back.
    phc.MenuFileLoadBankCollectionFile();
    EXPECT_EQ(phc.BankNames(), (std::vector<std::string>{"Strings", "Second", "Leads"}));
    EXPECT_EQ(banks.Cell(2, 1), "Leads");
    // Factory mode saves nothing.
    phc.SetActive(false);
    savePath = Path("factory.virir_banks");
    phc.FileSaveSet();
    // ReadFile gives an empty result for a file that was not created.
    EXPECT_TRUE(ReadFile(*savePath).empty());
}

TEST_F(Phantom, AddBankAndPopulate)
{
    // One byte short of a bank, so it is refused and the count stays 0.
    phc.AddBank(Bytes(32767, 0), "Short");
    EXPECT_EQ(phc.BankCount(), 0);
    phc.Populate();
    for (int i = 0; i < 4; ++i)
        phc.AddBank(BankOf(unsigned(i + 1)), "Bank" + std::to_string(i));
    phc.AddBank(BankOf(9), "ab");
    // The name "ab" is too short to be kept, and the fifth bank is named by its number instead.
    EXPECT_EQ(phc.BankName()[4], "5");
    EXPECT_EQ(banks.Cell(4, 0), "5.");
    // Adding a bank moves the selection to it and to its first program.
    EXPECT_EQ(banks.ListIndex(), 4);
    EXPECT_EQ(progs.ListIndex(), 0);
    EXPECT_EQ(progs.Cell(0, 0), "000");
    EXPECT_EQ(progs.Cell(127, 0), "127");
    // The name column shows the stored name with its padding, 16 characters in all.
    EXPECT_EQ(progs.Cell(3, 1), "P3              ");
    EXPECT_EQ(progs.Cell(3, 2), "Cat3");

    banks.SetListIndex(1);
    progs.SetListIndex(5);
    // Records the selected rows as the write bank and program, which the following Populate has to
    // return to.
    phc.AssertBp();
    phc.Populate();
    EXPECT_EQ(banks.ListIndex(), 1);
    EXPECT_EQ(progs.ListIndex(), 5);
    EXPECT_EQ(*phc.BankPrograms()[5].Data(), phc.GetPrgData(1, 5));

    // A store the rows do not show yet (the banks are not active) shows when a panel opens
    // again: the rows afresh, on the same write bank and program.
    ASSERT_TRUE(phc.StoreProgram(1, 6, phc.BankPrograms()[0]));
    EXPECT_NE(progs.Cell(6, 1), progs.Cell(0, 1));
    phc.Populate();
    EXPECT_EQ(banks.ListIndex(), 1);
    EXPECT_EQ(progs.ListIndex(), 5);
    EXPECT_EQ(progs.Cell(6, 1), progs.Cell(0, 1));
}

TEST_F(Phantom, AddCurrentProgramKeepsTheEditProgramAndAsksOnlyOverOthers)
{
    ThreeBanks();
    phc.SetActive(true);
    phc.Populate();
    banks.SetListIndex(0);
    const Bytes edit = ProgramFixtures::SampleData(5, "Edit Prog", 3);
    TestSession().EditProgram()->SetData(edit);

    // Slot holding the initial program (stored with different blanks): no question.
    Program init;
    // Two blanks in front of the name make the stored bytes differ from the initial program, so a
    // plain byte comparison would ask the question.
    init.SetData(initData);
    init.SetName("  " + init.TrimName());
    phc.SetPrgData(0, 2, init.GetData());
    // Leaving bank 0 and coming back runs SelectBank, so the shown programs are taken afresh after
    // the direct write to the bank.
    banks.SetListIndex(1);
    banks.SetListIndex(0);
    progs.SetListIndex(2);
    phc.AssertBp();
    EXPECT_TRUE(phc.ExeAddCurrentProg("Stored", 7, true));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(phc.BankPrograms()[2].TrimName(), "Stored");
    EXPECT_EQ(phc.BankPrograms()[2].Cat(), 7);
    // The program is kept in the bank and in the list of shown programs, and the two must agree
    // after a store.
    EXPECT_EQ(phc.GetPrgData(0, 2), phc.BankPrograms()[2].GetData());
    // The new name and category go to the stored copy; the program being edited keeps its own.
    EXPECT_EQ(*TestSession().EditProgram()->Data(), edit);

    // Another slot: asked, No leaves it.
    progs.SetListIndex(4);
    phc.AssertBp();
    const Bytes before = phc.GetPrgData(0, 4);
    EXPECT_FALSE(phc.ExeAddCurrentProg("Other", 1, true));
    // No answer is queued, so the fake says No and the slot has to keep its bytes.
    EXPECT_EQ(questions, std::vector<std::string>{"Replace P4?"});
    EXPECT_EQ(phc.GetPrgData(0, 4), before);

    phc.SetActive(false);
    EXPECT_FALSE(phc.ExeAddCurrentProg("X", 1, true));
    // While inactive the command gives up silently. Only the active collection without banks,
    // below, tells the user why.
    EXPECT_TRUE(messages.empty());
    PhantomCollection empty{TestSession(), fake};
    empty.SetActive(true);
    empty.Populate();
    EXPECT_FALSE(empty.ExeAddCurrentProg("X", 1, true));
    EXPECT_EQ(messages, std::vector<std::string>{"No banks avaiable!"});
}

TEST_F(Phantom, PasteInitializeAndPopup)
{
    ThreeBanks();
    phc.SetActive(true);
    phc.Populate();
    banks.SetListIndex(0);
    progs.SetListIndex(4);
    // Extends the selection from row 4 to rows 4 to 8, five programs. The menu texts count from 1,
    // so row 4 named "P4" is shown as 5.
    for (int r = 5; r <= 8; ++r)
        progs.SetSelected(r, true);
    auto items = phc.ProgMenuItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].first, "Copy: 5  P4... to 9  P8");
    EXPECT_EQ(items[3].first, "Initialize: 5  P4... to 9  P8");
    phc.ExeProgMenu(1, [](int) {});
    ASSERT_EQ(copyBuffer.size(), 5u);
    items = phc.ProgMenuItems();
    EXPECT_EQ(items[2].first, "Paste P4...P8");

    // Five programs are pasted from row 125 but only three slots remain. P4, P5 and P6 go to 125,
    // 126 and 127, and the other two are dropped rather than wrapped round to row 0.
    progs.SetListIndex(125);
    phc.ExePasteToPhantom();
    EXPECT_EQ(phc.BankPrograms()[127].TrimName(), "P6");
    EXPECT_EQ(phc.GetPrgData(0, 125), *copyBuffer[0].Data());
    EXPECT_EQ(phc.GetSelected(), (std::vector<int>{125, 126, 127}));

    progs.SetListIndex(2);
    progs.SetSelected(5, true);
    progs.SetSelected(9, true);
    phc.ExeInitializePhantom();
    for (int r : {2, 5, 9})
        EXPECT_EQ(phc.GetPrgData(0, r), initData) << r;
    // The rows initialised are 2, 5 and 9, but the selection afterwards is a run of the same
    // length from the first one: 2, 3, 4.
    EXPECT_EQ(phc.GetSelected(), (std::vector<int>{2, 3, 4}));
    // A start below 0 is brought up to the first row, shown as 1.
    EXPECT_EQ(phc.StringPhantomRange(-3, 200).substr(0, 3), "1  ");

    phc.SetActive(false);
    items = phc.ProgMenuItems();
    // While inactive the menu shrinks to a single entry, with the command number 1 that
    // ExeProgMenu took as copy above.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].second, 1);
}

TEST_F(Phantom, ExportAndLoadBack)
{
    ThreeBanks();
    phc.SetActive(true);
    phc.Populate();
    banks.SetListIndex(0);
    // An alias of the field the fake writes to, so it shows the latest export without being read
    // again.
    Bytes& saved = savedAs;
    phc.MenuExportBank(3);
    // 128 messages of 300 bytes. Each is a MIDI system exclusive message from F0 to F7, with the
    // target bank in byte 4 and the slot in byte 5.
    ASSERT_EQ(saved.size(), 38400u);
    EXPECT_EQ(suggestedName, "Strings (D)");
    for (int k = 0; k < 128; ++k) {
        EXPECT_EQ(saved[size_t(300 * k)], 0xF0);
        EXPECT_EQ(saved[size_t(300 * k + 4)], 3);
        EXPECT_EQ(saved[size_t(300 * k + 5)], k);
        EXPECT_EQ(saved[size_t(300 * k + 299)], 0xF7);
    }
    // Reading the export back must give the original bank byte for byte. It is added as the fourth
    // bank, and the file name becomes its name.
    ASSERT_TRUE(phc.LoadBankFile(saved, "back.syx"));
    EXPECT_EQ(phc.Banks().at(3)->ToBytes(), BankOf(1));
    EXPECT_EQ(phc.BankName()[3], "back.syx");
    // The loader also takes a bare bank of 32768 bytes without message framing. 127 messages are
    // one short of a bank and are refused.
    EXPECT_TRUE(phc.LoadBankFile(BankOf(4), "raw.m_b"));
    EXPECT_FALSE(phc.LoadBankFile(Bytes(300 * 127, 0), "short.syx"));

    phc.BankPrograms()[10].SetBlock(std::make_shared<Bytes>(200, 0));
    // Emptied so that the bytes of the first export cannot pass for a new one. The 200 byte block
    // set above makes program 10 incomplete.
    saved.clear();
    phc.MenuExportBank(0);
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(messages.back(), "Program Bank not complete!");
}

namespace {
// A class of its own, because the fixture's default constructor installs the initial program
// before a test body can prevent it.
class PhantomWithoutInitialProgram : public Phantom {
protected:
    PhantomWithoutInitialProgram() : Phantom(NoInitialProgram{}) {}
};
}

TEST_F(PhantomWithoutInitialProgram, TopOffspringFillsEvenWithoutAnInitialProgram)
{
    phc.SetActive(true);
    std::vector<Bytes>& kids = topKids;
    for (int i = 0; i < 300; ++i)
        kids.push_back(ProgramFixtures::SampleData(unsigned(i), "Kid"));
    phc.MenuLoadFromGeneticsTopOffSpring();
    EXPECT_EQ(phc.BankNames(), (std::vector<std::string>{"Top Offspring 1", "Top Offspring 2", "Top Offspring 3"}));
    // 300 programs fill two banks of 128 and leave 44 for the third, so the last one, 2 * 128 + 43
    // = 299, sits in slot 43.
    EXPECT_EQ(phc.GetPrgData(2, 43), kids[299]);
    // Without an initial program to fill up with, the free slots hold 256 zero bytes, so the bank
    // still has its full length.
    EXPECT_EQ(phc.GetPrgData(2, 44), Bytes(256, 0));
    kids.resize(128);
    phc.MenuLoadFromGeneticsTopOffSpring();
    // Exactly 128 programs make one more bank and no empty one after it.
    EXPECT_EQ(phc.BankCount(), 4);
    phc.SetActive(false);
    phc.MenuLoadFromGeneticsTopOffSpring();
    phc.MenuEditAddIntializedbank();
    // Both commands do nothing while the collection is inactive, so the count stays at 4.
    EXPECT_EQ(phc.BankCount(), 4);
}

TEST_F(Phantom, FactoryBanks)
{
    // The text in front of the start marker shows that the data is found by its marker and not by
    // its position.
    Bytes file = Text("junkVirir  Data >");
    for (unsigned s : {11u, 12u, 13u}) {
        Bytes b = BankOf(s, "F");
        file.insert(file.end(), b.begin(), b.end());
    }
    const Bytes mid = Text("< Virir  DataRereza4Data >");
    file.insert(file.end(), mid.begin(), mid.end());
    Bytes d = BankOf(14, "D");
    file.insert(file.end(), d.begin(), d.end());
    const Bytes end = Text("< Rereza4Data");
    file.insert(file.end(), end.begin(), end.end());
    factoryFile = file;
    ThreeBanks();
    phc.Populate();
    // Factory banks are counted across both sections of the file: 0 to 2 come from the first, made
    // with seeds 11 to 13, and 3 is the bank in the second.
    phc.ChangeFactoryList(1);
    // Factory rows are numbered 1 to 128, unlike the collection's own rows, which run from 000 to
    // 127.
    EXPECT_EQ(progs.Cell(0, 0), "1");
    EXPECT_EQ(progs.Cell(127, 0), "128");
    EXPECT_EQ(progs.ListIndex(), 0);
    EXPECT_EQ(ShownBank(phc), BankOf(12, "F"));
    phc.ChangeFactoryList(3);
    EXPECT_EQ(ShownBank(phc), BankOf(14, "D"));
    // Nothing of the factory bank reaches the collection.
    phc.ExeRenamePhantomRow(0);
    EXPECT_EQ(phc.Banks().at(0)->ToBytes(), BankOf(1));
}
