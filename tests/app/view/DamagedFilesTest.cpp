#include "app/view/StartedFiles.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "app/UserFiles.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "model/DamagedFiles.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "library/LibraryCommands.h"
#include "midi/ClientBackEnd.h"
#include "app/App.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using ProgramFixtures::SampleData;

// Damaged user files through the shipped start-up and quit: named once at start, kept beside
// the new file as "<name>.damaged" when the quit writes it.
class DamagedFilesAtStart : public StartedFiles {
protected:
    void SetUp() override
    {
        StartedFiles::SetUp();
        TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
    }
    void TearDown() override
    {
        TestDialogs().answer = nullptr;
        StartedFiles::TearDown();
    }

    static std::string Half(const Bytes& whole) { return ToString(Bytes(whole.begin(), whole.begin() + long(whole.size() / 2))); }

    static Bytes Library(int programs)
    {
        ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
        for (int n = 0; n < programs; ++n) {
            Bytes r = SampleData(unsigned(n + 1), "Lib " + std::to_string(n), n % 20);
            lib.AddItem(r, n % 20);
        }
        lib.SetCategoryLabel(4, "Mine");
        return lib.FileCollect();
    }

    static Bytes Collection(int banks)
    {
        Bytes out;
        for (int b = 0; b < banks; ++b)
            for (int p = 0; p < 128; ++p) {
                const Bytes r = SampleData(unsigned(b * 200 + p), "Ph" + std::to_string(p));
                out.insert(out.end(), r.begin(), r.end());
            }
        const Bytes tail = ToBytes("endofbanks");
        out.insert(out.end(), tail.begin(), tail.end());
        for (int b = 0; b < banks; ++b) {
            const Bytes name = ToBytes("Bank" + std::to_string(b) + "\r\n");
            out.insert(out.end(), name.begin(), name.end());
        }
        return out;
    }

    void Start()
    {
        TestApp().EventOpen();
    }
    void Quit()
    {
        TestSession().QuitSave().ExitConfirmed = false;
        EXPECT_FALSE(TestApp().QuitApp());
    }
};

TEST_F(DamagedFilesAtStart, CutAndUnreadableFilesAreNamedOnceAndKeptAtQuit)
{
    const std::string lib = folder + "varnholdlib.ini", phantom = folder + "tesk_phantombanks.dat",
                      data = folder + "dunmere_x4.dat", midi = appDir + "zeltdsimphx.ini";
    const std::string cutLib = Half(Library(40)), cutPhantom = Half(Collection(3));
    const std::string cutData = DataFiles::StartMarker + std::string(70000, '\x21');
    Write(lib, cutLib);
    Write(lib + ".damaged", "from an earlier run");
    Write(phantom, cutPhantom);
    Write(data, cutData);
    // A folder where the MIDI settings file should be cannot be read, whoever runs the test.
    QFile::remove(QString::fromStdString(midi));
    QDir().mkpath(QString::fromStdString(midi));

    Start();
    ASSERT_EQ(messages.size(), 1u);
    for (const std::string& f : {lib, phantom, data, midi})
        EXPECT_NE(messages[0].find("\n" + f), std::string::npos) << f;
    EXPECT_NE(messages[0].find("damaged or could not be read"), std::string::npos);
    // Nothing written over yet.
    EXPECT_EQ(Read(lib), cutLib);
    EXPECT_EQ(Read(data), cutData);

    messages.clear();
    Quit();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(Read(lib + ".damaged"), "from an earlier run");
    EXPECT_EQ(Read(lib + ".damaged-2"), cutLib);
    EXPECT_EQ(Read(phantom + ".damaged"), cutPhantom);
    EXPECT_EQ(Read(data + ".damaged"), cutData);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(midi + ".damaged")).isDir());
    // New files stand in their place and read whole at the next start: no message then.
    EXPECT_EQ(Read(lib), ToString(TestApp().Library().FileCollect()));
    EXPECT_EQ(Read(data).size(), 131124u);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(midi)).isFile());
    EXPECT_NE(Read(phantom).find("endofbanks"), std::string::npos);
    Start();
    EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST_F(DamagedFilesAtStart, WholeFilesGiveNoMessageAndAreReplacedInPlace)
{
    const std::string lib = folder + "varnholdlib.ini", phantom = folder + "tesk_phantombanks.dat";
    Write(lib, ToString(Library(3)));
    Write(phantom, ToString(Collection(2)));
    Start();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(TestApp().Library().TotalCount(), 3);
    EXPECT_EQ(TestApp().PhantomStore().BankCount(), 2);
    Quit();
    EXPECT_FALSE(exists(lib + ".damaged"));
    EXPECT_FALSE(exists(phantom + ".damaged"));
    EXPECT_EQ(Read(phantom), ToString(Collection(2)));
}

// Each kind of damage the readers make do with counts, not only a cut in half.
TEST_F(DamagedFilesAtStart, ReadersThatMakeDoMarkTheirFile)
{
    const Bytes lib = Library(5), phantom = Collection(2);
    const std::string noNames = ToString(Bytes(lib.begin(), lib.begin() + long(lib.size() - 300)));
    const struct {
        std::string name, content;
    } rows[] = {
        {"varnholdlib.ini", "short"},
        {"varnholdlib.ini", noNames},                                  // category names cut
        {"varnholdlib.ini", ToString(lib).substr(0, 13 + 5 * 256 + 13)}, // cut after the end marker
        {"varnholdlib.ini", ToString(lib).insert(20, "x")},           // records off their boundary
        {"tesk_phantombanks.dat", ToString(phantom).substr(0, phantom.size() - 3)}, // a name lost
        {"tesk_phantombanks.dat", ToString(phantom).insert(100, "x")},             // marker off a bank boundary
        {"dunmere_x4.dat", ""},                                        // empty
        {"dunmere_x4.dat", std::string(5000, '\x7F')},                 // no markers
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name + ", " + std::to_string(r.content.size()) + " bytes");
        QDir(QString::fromStdString(folder)).removeRecursively();
        QDir().mkpath(QString::fromStdString(folder));
        Write(folder + r.name, r.content);
        messages.clear();
        Start();
        // The reader may have its own word first (records off their boundary read as others).
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find("damaged or could not be read:\n" + folder + r.name), std::string::npos);
        TestSession().Damaged() = {};
    }
}

// A file cut short (a full disk or a crash while something wrote it) keeps every whole record
// it holds, the message says how many programs were kept, and the quit writes them back while
// the cut file is kept aside.
TEST_F(DamagedFilesAtStart, CutFilesKeepTheirWholeRecords)
{
    const Bytes lib = Library(512);
    Bytes userBanks = ToBytes(DataFiles::StartMarker);
    for (int i = 0; i < 384; ++i) {
        const Bytes r = SampleData(unsigned(5000 + i), "User " + std::to_string(i));
        userBanks.insert(userBanks.end(), r.begin(), r.end());
    }
    for (const std::string& m : {DataFiles::EndMarker, DataFiles::BankDStartMarker})
        userBanks.insert(userBanks.end(), m.begin(), m.end());
    userBanks.resize(userBanks.size() + 32768, 0x15);
    const Bytes endX4 = ToBytes(DataFiles::BankDEndMarker);
    userBanks.insert(userBanks.end(), endX4.begin(), endX4.end());
    const std::string halfLibrary = Half(lib);
    const size_t halfRecords = (halfLibrary.size() - 13) / 256;
    const struct {
        std::string name, content, kept;
        std::function<void()> check; // on what the start-up holds
    } rows[] = {
        {"varnholdlib.ini", halfLibrary, DamagedFiles::ProgramsKept(int64_t(halfRecords)),
         [&] { EXPECT_EQ(TestApp().Library().TotalCount(), int64_t(halfRecords)); }},
        {"varnholdlib.ini", ToString(Bytes(lib.begin(), lib.begin() + 13 + 300 * 256)), "300 programs kept",
         [&] {
             EXPECT_EQ(TestApp().Library().TotalCount(), 300);
             EXPECT_EQ(TestApp().Library().GetItem(0, 0), Bytes(lib.begin() + 13, lib.begin() + 13 + 256));
         }},
        // Inside the last category name: the name is the default's beginning ("Sub Bas").
        {"varnholdlib.ini", ToString(lib).substr(0, lib.size() - 1), "512 programs kept",
         [&] {
             EXPECT_EQ(TestApp().Library().TotalCount(), 512);
             EXPECT_EQ(TestApp().Library().CategoryLabels()[4], "Mine");
             EXPECT_EQ(TestApp().Library().CategoryLabels()[31], "Sub Bass");
         }},
        {"tesk_phantombanks.dat", ToString(Collection(1)).substr(0, 32768), "128 programs kept",
         [] {
             ASSERT_EQ(TestApp().PhantomStore().BankCount(), 1);
             EXPECT_EQ(TestApp().PhantomStore().GetPrgData(0, 4), SampleData(4, "Ph4"));
         }},
        // Inside the 109th program of bank 2: its 108 whole programs, the rest initial programs.
        {"tesk_phantombanks.dat", ToString(Collection(3)).substr(0, 60633),
         "236 programs kept, the other 20 from the initial program",
         [] {
             const PhantomCollection& phc = TestApp().PhantomStore();
             ASSERT_EQ(phc.BankCount(), 2);
             EXPECT_EQ(phc.BankNames(), (std::vector<std::string>{"BANK 1", "BANK 2"}));
             EXPECT_EQ(phc.GetPrgData(0, 127), SampleData(127, "Ph127"));
             EXPECT_EQ(phc.GetPrgData(1, 107), SampleData(307, "Ph107"));
             EXPECT_EQ(phc.GetPrgData(1, 108), SampleData(99, "Init Program", 0));
             EXPECT_EQ(phc.GetPrgData(1, 127), SampleData(99, "Init Program", 0));
         }},
        // At a bank boundary: the two whole banks.
        {"tesk_phantombanks.dat", ToString(Collection(3)).substr(0, 65536), "256 programs kept",
         [] {
             ASSERT_EQ(TestApp().PhantomStore().BankCount(), 2);
             EXPECT_EQ(TestApp().PhantomStore().GetPrgData(1, 127), SampleData(327, "Ph127"));
         }},
        {"dunmere_x4.dat", ToString(userBanks).substr(0, userBanks.size() / 2),
         "256 programs kept, the other 256 from the factory banks",
         [&] {
             for (int p : {0, 127})
                 for (int b : {0, 1})
                     EXPECT_EQ(*TestSession().Slot(b, p)->Data(), Bytes(userBanks.begin() + 13 + 256 * (128 * b + p), userBanks.begin() + 13 + 256 * (128 * b + p + 1)));
             for (int p : {0, 127}) {
                 EXPECT_EQ(*TestSession().Slot(2, p)->Data(), *TestSession().Slot(6, p)->Data());
                 EXPECT_EQ(*TestSession().Slot(3, p)->Data(), *TestSession().Slot(7, p)->Data());
             }
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name + ", " + std::to_string(r.content.size()) + " bytes");
        QDir(QString::fromStdString(folder)).removeRecursively();
        QDir().mkpath(QString::fromStdString(folder));
        TestSession().Damaged() = {};
        const std::string path = folder + r.name;
        Write(path, r.content);
        messages.clear();
        Start();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(path + " (" + r.kept + ")\n"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("What could be read of it is in use."), std::string::npos);
        r.check();
        Quit();
        EXPECT_EQ(Read(path + ".damaged"), r.content);
        // What was kept is what the quit wrote: it reads back whole at the next start.
        messages.clear();
        Start();
        EXPECT_TRUE(messages.empty()) << messages[0];
        r.check();
    }
}

// An unreadable file chosen in an open dialog is named; what is in memory stays.
TEST_F(DamagedFilesAtStart, UnreadableChosenFilesAreNamed)
{
    Start();
    Bytes r = SampleData(9, "Kept", 2);
    TestApp().Library().AddItem(r, 2);
    const std::string chosen = appDir + "chosen.m_l";
    QDir().mkpath(QString::fromStdString(chosen));
    TestDialogs().answer = [&](bool, const std::string&, const FileType*, const std::string&) { return chosen; };
    PhantomCollection& phc = TestApp().PhantomStore();
    phc.SetActive(true);
    const std::vector<std::string> names = phc.BankNames();
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"library load", [] { LibraryCommands::LoadLibraryPrgAs(TestApp().Library()); }},
        {"library import", [] { LibraryCommands::LoadLibraryPrgImportAs(TestApp().Library()); }},
        {"Phantom collection", [&] { phc.MenuFileLoadBankCollectionFile(); }},
        {"Phantom bank", [&] { phc.MenuLoadBankFromFromFile(); }},
    };
    for (const auto& [what, load] : loads) {
        messages.clear();
        load();
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages[0], "The file could not be read:\n" + chosen) << what;
    }
    EXPECT_EQ(TestApp().Library().TotalCount(), 1);
    EXPECT_EQ(phc.BankNames(), names);
}

// A damaged library whose save fails at the quit (a full disk; Quit Without Saving) stays where
// the next start reads it, its copy beside it: that start names it again and holds what it
// kept, and the quit that can save replaces it, the one copy kept aside.
TEST_F(DamagedFilesAtStart, ADamagedFileStaysInPlaceUntilASaveHasReplacedIt)
{
    const std::string lib = folder + "varnholdlib.ini";
    const Bytes whole = Library(400);
    const std::string cut = ToString(Bytes(whole.begin(), whole.begin() + 13 + 300 * 256 + 100));
    Write(lib, cut);
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(lib + " (300 programs kept)"), std::string::npos) << messages[0];

    // The quit runs in a child whose file-size limit refuses every write as a full disk does.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        stayAfterFailedSaves = false;
        TestSession().QuitSave().ExitConfirmed = false;
        const bool stayed = TestApp().QuitApp();
        _exit(!stayed && TestSession().QuitSave().QuitUnsaved ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the quit did not end unsaved";
    EXPECT_EQ(Read(lib), cut);
    EXPECT_EQ(Read(lib + ".damaged"), cut);

    // The next start.
    TestSession().Damaged() = {};
    messages.clear();
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(lib + " (300 programs kept)"), std::string::npos) << messages[0];
    EXPECT_EQ(TestApp().Library().TotalCount(), 300);
    messages.clear();
    Quit();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(Read(lib), ToString(TestApp().Library().FileCollect()));
    EXPECT_EQ(Read(lib + ".damaged"), cut);
    EXPECT_FALSE(exists(lib + ".damaged-2"));
}
