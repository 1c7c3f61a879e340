#include "AppFixture.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "model/ValueFit.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/ClientBackEnd.h"
#include "app/App.h"
#include "app/ClickTimer.h"
#include "app/FileCommands.h"
#include "app/SessionParts.h"
#include "app/UserFiles.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "model/LibrarySink.h"
#include "library/ProgramLibrary.h"
#include "support/TestLibraryHooks.h"
#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/TestModels.h"

namespace {
Bytes FactoryFile()
{
    Bytes out = ToBytes(DataFiles::StartMarker);
    out.insert(out.end(), size_t(DataFiles::ThreeBankBytes), uint8_t(0x21));
    const Bytes e = ToBytes(DataFiles::EndMarker), s4 = ToBytes(DataFiles::BankDStartMarker),
                e4 = ToBytes(DataFiles::BankDEndMarker);
    out.insert(out.end(), e.begin(), e.end());
    out.insert(out.end(), s4.begin(), s4.end());
    out.insert(out.end(), size_t(DataFiles::BankBytes), uint8_t(0x22));
    out.insert(out.end(), e4.begin(), e4.end());
    return out;
}

// Four banks in which programs 0 to 3 are named like the four section markers.
Bytes MarkerNamedProgram(int bank, int p)
{
    static const char* names[] = {"< Virir  Data", "Rereza4Data >", "Virir  Data >", "< Rereza4Data"};
    return ProgramFixtures::SampleData(unsigned(bank * 128 + p + 1), p < 4 ? names[p] : "Prog " + std::to_string(p));
}
}

// The whole start-up and quit on temporary folders, with the MIDI back end on a loopback.
class StartQuit : public AppFiles {
protected:
    std::unique_ptr<miditest::LoopbackRig> rig;
    std::vector<std::string> asked;
    bool answerYes = false;

    void SetUp() override
    {
        ProgramFixtures::InstallInitialProgram();
        ProgramFixtures::GiveFactoryBanks(FactoryFile());
        AppFiles::SetUp();
        rig = std::make_unique<miditest::LoopbackRig>();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestHooks().Over().AskYesNo_ = [this](const std::string& t) {
            asked.push_back(t);
            return answerYes;
        };
        Write(appDir + "zeltdsimphx.ini", "0\n0\n-1\nPeer Out\n\nPeer In\noff\non\noff\noff\n");
    }
    void TearDown() override
    {
        rig.reset();
        AppFiles::TearDown();
    }
    void Start() { TestApp().EventOpen(); }
};

TEST_F(StartQuit, FirstStartRunsOnDefaultsAndFactoryBanks)
{
    std::vector<std::string> ini(50);
    ini[2] = "5";
    ini[49] = "37"; // another model's byte changes nothing
    std::string text;
    for (auto& l : ini)
        text += l + "\n";
    Write(appDir + "tarnwick.ini", text);
    Start();
    EXPECT_EQ(TestSession().Model(), 0x29);
    EXPECT_EQ(AppFolders::ModelFolder(TestSession().Profile()), "Rerez A4");
    EXPECT_EQ(SysexFormat::Header(TestSession().Model()), (Bytes{0xF0, 0x01, 0x29}));
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 100); // line 32 of the file is empty: the start velocity stays
    EXPECT_EQ(TestSession().Playing().Octave, 36);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[0], 1);
    EXPECT_TRUE(TestSession().Run().LiveEdit);
    EXPECT_TRUE(TestSession().Run().WoodPanels);
    ASSERT_TRUE(TestSession().EditProgram() && TestSession().EditProgram()->Data());
    EXPECT_EQ(TestSession().EditProgram()->Data()->size(), 256u);
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), Bytes(256, 0x21));
    EXPECT_EQ(*TestSession().Slot(3, 127)->Data(), Bytes(256, 0x22));
    EXPECT_EQ(*TestSession().Slot(7, 0)->Data(), Bytes(256, 0x22));
    // The back end read its settings after the settings file and found the saved ports by name.
    EXPECT_EQ(TestLink().Ports().OutPortName, "Peer In");
    EXPECT_GE(TestLink().Ports().OutPortNumber, 0);
    EXPECT_TRUE(TestLink().Ports().RealTmCnt);
    EXPECT_FALSE(exists(configDir + "Rerez A4")); // reading creates no folder
}

TEST_F(StartQuit, AnsweringNoSavesNothingAndKeepsTheNextRequest)
{
    Start();
    rig->timeline->clear();
    EXPECT_TRUE(TestApp().QuitApp());
    ASSERT_EQ(asked, std::vector<std::string>{"Are you sure you want to exit?"});
    EXPECT_FALSE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_FALSE(exists(appDir + "tarnwick.ini"));
    EXPECT_FALSE(exists(configDir + "Rerez A4/dunmere_x4.dat"));
    // The request after the question goes out.
    InstrumentSysex::DumpRequest(TestSession(), 5, 1, 9);
    const auto got = rig->Received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), (Bytes{0xF0, 0x01, 0x29, 0x05, 0x01, 0x09, 0xF7}));
}

TEST_F(StartQuit, YesWritesEveryFileOnce)
{
    Start();
    const std::string library = configDir + "Rerez A4/varnholdlib.ini";
    TestSession().MidiLayer().SetNoteVelocity(90);
    TestLink().Ports().ClockOn = true;
    answerYes = true;
    EXPECT_FALSE(TestApp().QuitApp());
    EXPECT_TRUE(TestSession().QuitSave().ExitConfirmed);
    // The library the start-up made writes its file.
    EXPECT_TRUE(exists(library));
    EXPECT_EQ(Read(configDir + "Rerez A4/dunmere_x4.dat").size(), 131124u);
    EXPECT_NE(Read(appDir + "tarnwick.ini").find("\n90\n"), std::string::npos);
    EXPECT_NE(Read(appDir + "zeltdsimphx.ini").find("Peer In\non\n"), std::string::npos);
    EXPECT_TRUE(messages.empty());
    // A second close request passes at once: no question, no save.
    asked.clear();
    QFile::remove(QString::fromStdString(library));
    EXPECT_FALSE(TestApp().EventCancelClose());
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(exists(library));
}

TEST_F(StartQuit, AFailedSaveDoesNotStopTheOthersAndIsReported)
{
    Start();
    // The per-model folder cannot be made: a file stands where it should be.
    Write(configDir + "Rerez A4", "in the way");
    answerYes = true;
    EXPECT_FALSE(TestApp().QuitApp());
    EXPECT_TRUE(exists(appDir + "tarnwick.ini"));
    EXPECT_TRUE(exists(appDir + "zeltdsimphx.ini"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("varnholdlib.ini"), std::string::npos);
    EXPECT_NE(messages[0].find("dunmere_x4.dat"), std::string::npos);
    EXPECT_EQ(messages[0].find("tarnwick.ini"), std::string::npos);
}

// A save that fails at quit: the user stays (the default) with everything in memory and the
// editor as before the question; the next quit saves every file. Or quits without them, and
// the run is marked as ending unsaved.
TEST_F(StartQuit, AFailedSaveLetsTheUserStayAndTheNextQuitSavesAgain)
{
    Start();
    const std::string folder = configDir + "Rerez A4";
    Bytes kept = ProgramFixtures::SampleData(77, "Kept Program", 3);
    TestApp().Library().AddItem(kept, 3);
    Write(folder, "in the way");
    answerYes = true;
    stayAfterFailedSaves = true;
    EXPECT_TRUE(TestApp().QuitApp());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(folder + "/varnholdlib.ini (" + folder + " is a file, not a folder)\n"), std::string::npos)
        << messages[0];
    EXPECT_NE(messages[0].find("Stay in the editor"), std::string::npos);
    EXPECT_FALSE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_FALSE(TestSession().QuitSave().QuitUnsaved);
    EXPECT_EQ(TestApp().Library().GetItem(0, 3), kept);
    // The ports stay open: a request still reaches the instrument.
    rig->timeline->clear();
    InstrumentSysex::DumpRequest(TestSession(), 5, 1, 9);
    ASSERT_FALSE(rig->Received().empty());

    // Room again: the next quit asks once more and saves everything, nothing else asked.
    QFile::remove(QString::fromStdString(folder));
    messages.clear();
    asked.clear();
    EXPECT_FALSE(TestApp().QuitApp());
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(messages.empty()) << messages[0];
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(ToBytes(Read(folder + "/varnholdlib.ini"))));
    EXPECT_EQ(back.GetItem(0, 3), kept);
    EXPECT_EQ(Read(folder + "/dunmere_x4.dat").size(), 131124u);
    EXPECT_FALSE(TestSession().QuitSave().QuitUnsaved);

    // Quitting without the files that failed.
    TestSession().QuitSave().ExitConfirmed = false;
    QDir(QString::fromStdString(folder)).removeRecursively();
    Write(folder, "in the way");
    stayAfterFailedSaves = false;
    messages.clear();
    EXPECT_FALSE(TestApp().QuitApp());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_TRUE(TestSession().QuitSave().QuitUnsaved);
}

// The quit a signal asks for: no question and no box; every file written as File > Quit > Yes
// writes it. The files that cannot be saved come back with why, and the run ends unsaved.
TEST_F(StartQuit, TheQuitWithoutAskingSavesEveryFileAndHandsBackTheFailures)
{
    Start();
    const std::string folder = configDir + "Rerez A4";
    Bytes kept = ProgramFixtures::SampleData(78, "Kept By Signal", 3);
    TestApp().Library().AddItem(kept, 3);
    EXPECT_TRUE(TestApp().QuitWithoutAsking().empty());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(TestSession().QuitSave().ExitConfirmed);
    EXPECT_FALSE(TestSession().QuitSave().QuitUnsaved);
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    ASSERT_TRUE(back.FileLoad(ToBytes(Read(folder + "/varnholdlib.ini"))));
    EXPECT_EQ(back.GetItem(0, 3), kept);
    EXPECT_EQ(Read(folder + "/dunmere_x4.dat").size(), 131124u);
    EXPECT_TRUE(exists(appDir + "tarnwick.ini"));

    TestSession().QuitSave().ExitConfirmed = false;
    QDir(QString::fromStdString(folder)).removeRecursively();
    Write(folder, "in the way");
    const auto failed = TestApp().QuitWithoutAsking();
    std::map<std::string, std::string> why;
    for (const auto& f : failed)
        why[f.Path] = f.Reason;
    const std::string reason = folder + " is a file, not a folder";
    EXPECT_EQ(why, (std::map<std::string, std::string>{{folder + "/varnholdlib.ini", reason},
                                                       {folder + "/tesk_phantombanks.dat", reason},
                                                       {folder + "/dunmere_x4.dat", reason}}));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(TestSession().QuitSave().QuitUnsaved);
}

// A data folder the editor cannot write is told at the start, naming it, not found out at
// the quit: a file in its place, and (in a child) a file-size limit that refuses every write
// as a full disk would.
TEST_F(StartQuit, ADataFolderThatCannotBeWrittenIsToldAtTheStart)
{
    const std::string folder = configDir + "Rerez A4";
    Write(folder, "in the way");
    ASSERT_TRUE(TestApp().EventOpenFirstWindow());
    Start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The editor cannot save its files in this folder:\n" + folder + "/ (" + folder
                                    + " is a file, not a folder)\n",
                                0),
              0u)
        << messages[0];
    QFile::remove(QString::fromStdString(folder));

    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{0, 0};
        setrlimit(RLIMIT_FSIZE, &l);
        messages.clear();
        if (!TestApp().EventOpenFirstWindow())
            _exit(4);
        Start();
        const std::string first = messages.empty() ? std::string() : messages[0];
        _exit(first.find(folder + "/ (File too large)") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the folder not named with its reason, 4: no start";
    // A folder that can be written says nothing, and the check leaves nothing in it.
    messages.clear();
    ASSERT_TRUE(TestApp().EventOpenFirstWindow());
    Start();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1) << "the lock file alone";
}

TEST_F(StartQuit, ReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    Start();
    const std::string folder = configDir + "Rerez A4/";
    QDir().mkpath(QString::fromStdString(folder));
    Write(folder + "dunmere_x4.dat", "old contents");
    QFile::setPermissions(QString::fromStdString(folder), QFile::ReadOwner | QFile::ExeOwner);
    answerYes = true;
    TestApp().QuitApp();
    QFile::setPermissions(QString::fromStdString(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Read(folder + "dunmere_x4.dat"), "old contents");
    EXPECT_TRUE(exists(appDir + "tarnwick.ini"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("dunmere_x4.dat"), std::string::npos);
}

// A file-size limit (`ulimit -f`) in a child that ignores SIGXFSZ as the editor's main does
// (tests/app/view/MainTest.cpp runs the built editor so): a save past the limit fails like one
// to a full disk (old file kept, named at the end) and the saves after it still run.
TEST_F(StartQuit, AFileSizeLimitFailsSavesLikeAFullDiskAndTheOthersStillRun)
{
    Start();
    const std::string folder = configDir + "Rerez A4/";
    QDir().mkpath(QString::fromStdString(folder));
    const std::string data = folder + "dunmere_x4.dat", ini = appDir + "tarnwick.ini", midi = appDir + "zeltdsimphx.ini";
    const struct {
        rlim_t limit;
        std::vector<std::string> failed, saved;
    } rows[] = {
        {0, {data, ini, midi}, {}},           // no room at all
        {131072, {data}, {ini, midi}},        // 128 KiB: the 131,124-byte whole-data file is too large
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("limit " + std::to_string(r.limit));
        for (const std::string& f : {data, ini, midi})
            Write(f, "old contents of " + f);
        answerYes = true;
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit l{r.limit, r.limit};
            setrlimit(RLIMIT_FSIZE, &l);
            messages.clear();
            if (!TestApp().EventOpenFirstWindow())
                _exit(4);
            TestSession().QuitSave().ExitConfirmed = false;
            TestApp().QuitApp();
            int code = messages.size() == 1 ? 0 : 1;
            for (const std::string& f : r.failed)
                if (code == 0 && messages[0].find(f) == std::string::npos)
                    code = 2;
            for (const std::string& f : r.saved)
                if (code == 0 && messages[0].find(f) != std::string::npos)
                    code = 3;
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not one message, 2: a failed file not named, 3: a saved one named, 4: no start";
        for (const std::string& f : r.failed)
            EXPECT_EQ(Read(f), "old contents of " + f);
        for (const std::string& f : r.saved)
            EXPECT_NE(Read(f), "old contents of " + f);
    }
}

// Settings beside the program in a folder the editor cannot write (as a user other than root
// sees it): read from there, carried over at quit to the user's configuration folder with the
// ports still chosen, and read from there at the next start.
TEST_F(StartQuit, AReadOnlyProgramFolderKeepsThePortsAndSettings)
{
    auto ini = [](int velocity) {
        std::string text;
        for (int n = 0; n < 50; ++n)
            text += (n == 32 ? std::to_string(velocity) : n == 29 ? "3" : std::string()) + "\n";
        return text;
    };
    Write(appDir + "tarnwick.ini", ini(90));
    const std::string besideMidi = Read(appDir + "zeltdsimphx.ini");
    QFile::setPermissions(root.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(QString::fromStdString(configDir), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(QString::fromStdString(appDir), QFileDevice::Permissions(0x5555));
    answerYes = true;
    // A start and a quit in a child as an ordinary user; its exit code says what it saw.
    auto run = [&](int velocity) {
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(9);
            Start();
            if (TestLink().Ports().OutPortName != "Peer In" || TestLink().Ports().OutPortNumber < 0)
                _exit(1);
            if (TestSession().MidiLayer().NoteVelocity() != velocity || TestSession().Channel() != 3)
                _exit(2);
            messages.clear();
            TestApp().QuitApp();
            _exit(messages.empty() ? 0 : 3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    };
    EXPECT_EQ(run(90), 0) << "1: ports lost, 2: settings lost, 3: a save failed, 9: no ordinary user";
    const std::string modelDir = configDir + "Rerez A4/";
    EXPECT_NE(Read(modelDir + "zeltdsimphx.ini").find("Peer Out\n\nPeer In\n"), std::string::npos);
    EXPECT_NE(Read(modelDir + "tarnwick.ini").find("\n90\n"), std::string::npos);
    // The copy the editor wrote is the newer one: it is read next time.
    Write(modelDir + "tarnwick.ini", ini(80));
    EXPECT_EQ(run(80), 0) << "1: ports lost, 2: settings lost, 3: a save failed, 9: no ordinary user";
    QFile::setPermissions(QString::fromStdString(appDir), QFileDevice::Permissions(0x7755));
    EXPECT_EQ(Read(appDir + "tarnwick.ini"), ini(90));
    EXPECT_EQ(Read(appDir + "zeltdsimphx.ini"), besideMidi);
}

// An editor run from its build folder keeps its settings beside itself; an installed one (its
// resources under <prefix>/share) keeps them with the user beside the data files, even where it
// could write its own folder (run as root, or a --prefix install of the user's own). The
// installed editor reads what older editors left beside it or loose in the configuration
// folder, and writes to its own place.
TEST_F(StartQuit, SettingsLiveBesideABuildFolderEditorAndWithTheUserOfAnInstalledOne)
{
    const std::string ports = Read(appDir + "zeltdsimphx.ini");
    const std::string modelDir = configDir + "Rerez A4/";
    const std::string share = root.path().toStdString() + "/share/virir-editor/resources";
    auto ini = [](int velocity) {
        std::string text;
        for (int n = 0; n < 50; ++n)
            text += (n == 32 ? std::to_string(velocity) : std::string()) + "\n";
        return text;
    };
    auto pref = [](int wheelStep) { return std::string(6, '\n') + std::to_string(wheelStep) + "\n"; };
    const std::string stalePorts = "0\n0\n-1\nGone Out\n\nGone In\noff\non\noff\noff\n";
    const std::vector<std::string> names = {"tarnwick.ini", "zeltdsimphx.ini", "zarara.ini"};
    const struct {
        const char* what;
        bool installed;
        std::string readFrom, writtenTo;
        std::vector<std::string> staleAt; // older copies that the newer ones stand before
    } rows[] = {
        {"build folder", false, appDir, appDir, {configDir, modelDir}},
        {"installed, settings beside the program", true, appDir, modelDir, {}},
        {"installed, settings loose in the configuration folder", true, configDir, modelDir, {appDir}},
        {"installed, settings in its own folder", true, modelDir, modelDir, {appDir, configDir}},
    };
    answerYes = true;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        for (const std::string& folder : {appDir, configDir, modelDir})
            for (const std::string& name : names)
                QFile::remove(QString::fromStdString(folder + name));
        QDir(QString::fromStdString(modelDir)).removeRecursively();
        QDir(root.filePath("share")).removeRecursively();
        if (r.installed) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(share)));
        }
        QDir().mkpath(QString::fromStdString(r.readFrom));
        Write(r.readFrom + "tarnwick.ini", ini(90));
        Write(r.readFrom + "zeltdsimphx.ini", ports);
        Write(r.readFrom + "zarara.ini", pref(7));
        for (const std::string& folder : r.staleAt) {
            QDir().mkpath(QString::fromStdString(folder));
            Write(folder + "tarnwick.ini", ini(70));
            Write(folder + "zeltdsimphx.ini", stalePorts);
            Write(folder + "zarara.ini", pref(3));
        }
        EXPECT_EQ(AppFolders::InstalledEditor(), r.installed);
        std::map<std::string, std::string> besideBefore;
        for (const std::string& name : names)
            besideBefore[name] = Read(appDir + name);
        // A start, a preferences save and a quit in a child, as the user running the tests (root
        // on a fresh machine); its exit code says what it saw.
        const pid_t child = fork();
        if (child == 0) {
            Start();
            if (TestLink().Ports().OutPortName != "Peer In" || TestLink().Ports().OutPortNumber < 0)
                _exit(1);
            if (TestSession().MidiLayer().NoteVelocity() != 90 || TestSession().Prefs().ControlPrefs[0] != 7)
                _exit(2);
            messages.clear();
            EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Write);
            TestApp().QuitApp();
            _exit(messages.empty() ? 0 : 3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: ports lost, 2: settings lost, 3: a save failed";
        EXPECT_NE(Read(r.writtenTo + "tarnwick.ini").find("\n90\n"), std::string::npos);
        EXPECT_NE(Read(r.writtenTo + "zeltdsimphx.ini").find("Peer Out\n\nPeer In\n"), std::string::npos);
        EXPECT_EQ(Read(r.writtenTo + "zarara.ini").substr(0, 8), pref(7).substr(0, 8));
        // The data files are in the model's folder either way; the older copies are left as they were.
        EXPECT_TRUE(exists(modelDir + "dunmere_x4.dat"));
        for (const std::string& folder : r.staleAt)
            EXPECT_EQ(Read(folder + "tarnwick.ini"), ini(70)) << folder;
        if (r.installed) {
            for (const std::string& name : names)
                EXPECT_EQ(Read(appDir + name), besideBefore[name]) << "the program's folder is left alone: " << name;
        }
    }
}

TEST_F(StartQuit, StartUpRemovesOnlyItsOwnSaveLeftovers)
{
    const std::string folder = configDir + "Rerez A4/";
    QDir().mkpath(QString::fromStdString(folder));
    const std::vector<std::string> leftovers = {appDir + "tarnwick.ini.kQzPwa", appDir + "zeltdsimphx.ini.ABCDEF",
                                                folder + "varnholdlib.ini.xYzAbC", folder + "dunmere_x4.dat.QwErTy",
                                                folder + "tesk_phantombanks.dat.mnopqr"};
    const std::vector<std::string> kept = {
        appDir + "tarnwick.ini.kQzPw",       // five letters
        appDir + "tarnwick.ini.kQzPwab",     // seven
        appDir + "tarnwick.ini.kQzPw1",      // a digit
        appDir + "tarnwick.ini.damaged",     // a kept damaged file
        appDir + "other.ini.ABCDEF",         // not a file of the editor
        folder + "notes.txt",
        folder + "varnholdlib.iniABCDEFG",   // no dot
        appDir + "dunmere_x4.dat.QwErTy",    // a per-model file in the other folder
    };
    for (const std::string& f : leftovers)
        Write(f, "x");
    for (const std::string& f : kept)
        Write(f, "x");
    QDir().mkpath(QString::fromStdString(folder + "soundGen.prfn.AbCdEf")); // a folder stays
    Start();
    for (const std::string& f : leftovers)
        EXPECT_FALSE(exists(f)) << f;
    for (const std::string& f : kept)
        EXPECT_TRUE(exists(f)) << f;
    EXPECT_TRUE(exists(folder + "soundGen.prfn.AbCdEf"));
}

TEST_F(StartQuit, StartUpWithShortAndCorruptWholeData)
{
    const std::string folder = configDir + "Rerez A4/";
    QDir().mkpath(QString::fromStdString(folder));
    // Only an x4 section: banks 0 to 2 from the factory, bank 3 from the file.
    std::string data = DataFiles::BankDStartMarker + std::string(32768, '\x33') + DataFiles::BankDEndMarker;
    Write(folder + "dunmere_x4.dat", data);
    Start();
    EXPECT_EQ(*TestSession().Slot(0, 0)->Data(), Bytes(256, 0x21));
    EXPECT_EQ(*TestSession().Slot(3, 5)->Data(), Bytes(256, 0x33));
    Write(folder + "dunmere_x4.dat", std::string(5000, '\x7F'));
    Start();
    EXPECT_EQ(*TestSession().Slot(3, 5)->Data(), Bytes(256, 0x22));
}

TEST(AppObject, PreferenceFolderByModel)
{
    const struct { int model; const char* name; } rows[] = {{0x29, "Rerez A4"}, {0x27, "Virir kbd"}, {0x25, "Virir"}, {0, "Virir"}};
    for (const auto& r : rows)
        EXPECT_EQ(AppFolders::ModelFolder(FreshSession(TestModels::Of(r.model)).Profile()), r.name) << r.model;
}

TEST(AppObject, DoubleClick)
{
    ClickTimer& clicks = TestApp().Clicks();
    std::optional<int64_t>& now = TestClock().Held;
    now = 1000;
    clicks.ForgetLastClick();
    EXPECT_FALSE(clicks.IsDoubleClick(10, 10));
    *now += 29;
    EXPECT_TRUE(clicks.IsDoubleClick(11, 9));
    EXPECT_FALSE(clicks.IsDoubleClick(11, 9)); // a third click starts over
    *now += 30;
    EXPECT_FALSE(clicks.IsDoubleClick(11, 9));
    *now += 1;
    EXPECT_FALSE(clicks.IsDoubleClick(13, 9)); // two pixels away
    now.reset();
}

TEST_F(AppFiles, PreferenceBinaryFiles)
{
    EXPECT_EQ(UserFiles::PreferenceFileLoadBin(TestSession(), "soundGen.prfn")->size(), 0u);
    UserFiles::PreferenceFileSaveBin(TestSession(), "soundGen.prfn", std::make_shared<Bytes>(Bytes{1, 2, 0x0D, 0x0A, 0xFF}));
    EXPECT_EQ(*UserFiles::PreferenceFileLoadBin(TestSession(), "soundGen.prfn"), (Bytes{1, 2, 0x0D, 0x0A, 0xFF}));
    EXPECT_TRUE(exists(configDir + "Rerez A4/soundGen.prfn"));
}

// What a session runs on is made with it and goes with it: a new session starts on a library,
// a Phantom store and a drag controller of its own, empty until its start-up reads their files,
// and on fresh open and save dialog state.
TEST_F(AppFiles, TheSessionsPartsAreMadeWithItAndGoWithIt)
{
    TestApp().Current().ReadLibrary();
    Bytes old = ProgramFixtures::SampleData(4, "Old", 2);
    TestApp().Library().AddItem(old, 2);
    TestApp().Files().Dialog().FileName = appDir + "chosen.m_p";
    TestApp().Files().Dialog().Contents = std::make_shared<Bytes>(Bytes{1, 2});
    EditSession& fresh = TestApp().NewSession();
    EXPECT_EQ(&TestApp().Library().Session(), &fresh);
    EXPECT_EQ(&TestApp().PhantomStore().Session(), &fresh);
    EXPECT_EQ(TestApp().Library().TotalCount(), 0);
    EXPECT_EQ(TestApp().PhantomStore().BankCount(), 0);
    EXPECT_EQ(TestApp().DragController().DragCount(), 0);
    EXPECT_TRUE(TestApp().Files().Dialog().FileName.empty());
    EXPECT_FALSE(TestApp().Files().Dialog().Contents);
    // The new session's library names its categories in the new session.
    EXPECT_EQ(fresh.Library().CategoryName(2), ProgramLibrary::DefaultCategory(2));
    TestApp().Library().SetCategoryLabel(2, "Mine");
    EXPECT_EQ(fresh.Library().CategoryName(2), "Mine");
    Bytes r = ProgramFixtures::SampleData(5, "Again", 2);
    TestApp().Library().AddItem(r, 2);
    EXPECT_EQ(TestApp().Library().GetItem(0, 2), r);
}

TEST(ValueHelpers, AssertSize)
{
    EXPECT_EQ(ValueFit::AssertSize(-3, 0, 10), 0);
    EXPECT_EQ(ValueFit::AssertSize(15, 0, 10), 10);
    EXPECT_EQ(ValueFit::AssertSize(5, 0, 10), 5);
}

// A program named like a section marker in each bank: the start-up reads all 512 back, and the
// quit writes the same file again.
TEST_F(StartQuit, ProgramsNamedLikeTheSectionMarkersSurviveAStartAndAQuit)
{
    Bytes file = ToBytes(DataFiles::StartMarker);
    auto add = [&](const Bytes& b) { file.insert(file.end(), b.begin(), b.end()); };
    for (int b = 0; b < 3; ++b)
        for (int p = 0; p < 128; ++p)
            add(MarkerNamedProgram(b, p));
    add(ToBytes(DataFiles::EndMarker));
    add(ToBytes(DataFiles::BankDStartMarker));
    for (int p = 0; p < 128; ++p)
        add(MarkerNamedProgram(3, p));
    add(ToBytes(DataFiles::BankDEndMarker));
    ASSERT_EQ(file.size(), 131124u);
    QDir().mkpath(QString::fromStdString(configDir + "Rerez A4"));
    const std::string path = configDir + "Rerez A4/dunmere_x4.dat";
    Write(path, ToString(file));

    Start();
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(*TestSession().Slot(size_t(b), size_t(p))->Data(), MarkerNamedProgram(b, p)) << b << ":" << p;
    answerYes = true;
    EXPECT_FALSE(TestApp().QuitApp());
    EXPECT_EQ(Read(path), ToString(file));
}
