#include "BenchSupport.h"
#include "support/TestFileDialogs.h"
#include "support/TestBankWindows.h"
#include "support/TestApp.h"
#include "app/App.h"
#include "support/TestLibraryHooks.h"
#include "support/TestProgramHooks.h"
#include "app/UserFiles.h"
#include "banks/view/BankWindow.h"
#include "controls/view/ToolBarButtonView.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/MenuBarView.h"
#include "library/ProgramLibrary.h"
#include "library/view/LibraryList.h"
#include "library/view/LibraryPanel.h"
#include "midi/ProgramSend.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/QuitAndSave.h"
#include "model/Program.h"
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

// The librarian of the shipped editor with a library of 100,000 programs (1,000 in the quick
// mode): IMPORT of a SysEx file of program dumps from the file chosen to the list shown, and
// SAVE from the press to the file written. The file dialog answers with the bench file and
// the sort question with No: every program goes to the current category, whose list shows
// them all.
namespace {
int programs() { return BenchSupport::Quick() ? 1000 : 100000; }

Bytes Record(int i) { return BenchSupport::LibraryRecord(i); }

// The resident memory of the process, in bytes.
int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * int64_t(sysconf(_SC_PAGESIZE));
}

void Click(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The editor started on the bench folders with the librarian open.
struct Librarian {
    BenchSupport::Folders folders;
    LibraryPanel* panel = nullptr;
    std::string chosen; // what the file dialog answers
    Librarian()
    {
        BenchSupport::OpenMainWindow(BenchSupport::StartEditor());
        EditorWindow* e = BenchSupport::MainWindow();
        if (auto* menus = dynamic_cast<MenuBarView*>(e ? e->findChild<QObject*>("MenuView") : nullptr))
            if (QAction* a = menus->ActionNamed("m_File_ProgramLibrary"))
                a->trigger();
        QApplication::processEvents();
        BankWindow* bank = ShippedBanks().Bank.Window();
        panel = bank ? qobject_cast<LibraryPanel*>(bank->Librarian()) : nullptr;
        TestLibrary().AskYesNoCancel_ = [](const std::string&) { return 2; };
        TestDialogs().answer = [this](bool, const std::string&, const FileType*, const std::string&) { return chosen; };
        TestHooks().Over().ShowMessage_ = [this](const std::string& text) { messages.push_back(text); };
    }
    ~Librarian()
    {
        TestDialogs().answer = nullptr;
        TestHooks().ShowMessage_ = nullptr;
        TestLibrary().AskYesNoCancel_ = nullptr;
    }
    std::vector<std::string> messages; // what the message boxes would have said
    bool Open() const { return panel && panel->isVisible(); }
    void Empty()
    {
        TestApp().Library().ClearAll();
        panel->ShowCurrentCategory();
        QApplication::processEvents();
    }
};

// The SysEx file of the programs' dumps, made once for the run.
const std::string& DumpFile()
{
    static QTemporaryDir dir;
    static std::string path;
    static int made = 0;
    if (made != programs()) {
        path = dir.filePath("programs.syx").toStdString();
        Bytes file;
        file.reserve(size_t(programs()) * 300);
        Program p;
        for (int i = 0; i < programs(); ++i) {
            p.SetData(Record(i));
            const Bytes d = ProgramSend::FormatProgramDump(TestApp().Session().Model(), p, 0, i % 128);
            file.insert(file.end(), d.begin(), d.end());
        }
        QuitAndSave::SaveFile(TestApp().Session().Damaged(), TestApp().Session().QuitSave(), path, file);
        made = programs();
    }
    return path;
}

void BM_LibrarianImport100k(benchmark::State& state, BenchSupport::Memory mode)
{
    Librarian l;
    if (!l.Open()) {
        state.SkipWithError("the librarian did not open");
        return;
    }
    l.chosen = DumpFile();
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp([&] {
        Click(l.panel->findChild<ToolBarButtonView*>("ButLibImport"));
        QApplication::processEvents();
    });
    int64_t growth = -1;
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        l.Empty();
        memory.HandBack();
        const int64_t before = ResidentBytes();
        state.ResumeTiming();
        Click(l.panel->findChild<ToolBarButtonView*>("ButLibImport"));
        QApplication::processEvents();
        state.PauseTiming();
        if (growth < 0)
            growth = ResidentBytes() - before;
        const ProgramLibrary& lib = TestApp().Library();
        shown = shown && lib.TotalCount() == programs() && l.panel->LibGrid()->ListCount() == programs();
        state.ResumeTiming();
    }
    if (!shown || !l.messages.empty())
        state.SkipWithError("the import did not show the programs");
    // What the process grew by to hold the programs, from a library emptied and its memory
    // handed back.
    if (mode == BenchSupport::Memory::FirstTouch)
        state.counters["rss_growth_MB"] = double(growth) / 1e6;
    state.counters["programs_MB"] = programs() * 256 / 1e6;
}
ZOR_MEMORY_BENCHMARK(BM_LibrarianImport100k);

void BM_LibrarianSave100k(benchmark::State& state, BenchSupport::Memory mode)
{
    Librarian l;
    if (!l.Open()) {
        state.SkipWithError("the librarian did not open");
        return;
    }
    l.chosen = DumpFile();
    Click(l.panel->findChild<ToolBarButtonView*>("ButLibImport"));
    QApplication::processEvents();
    l.chosen = l.folders.Path("library.m_l");
    auto save = [&] {
        Click(l.panel->findChild<ToolBarButtonView*>("ButLibSave"));
        QApplication::processEvents();
    };
    BenchSupport::MemoryRun memory(state, mode);
    memory.WarmUp(save);
    for (auto _ : state) {
        memory.Prepare();
        save();
    }
    QFile saved(QString::fromStdString(l.chosen));
    if (TestApp().Library().TotalCount() != programs() || saved.size() < int64_t(programs()) * 256 || !l.messages.empty())
        state.SkipWithError("the library was not saved whole");
}
ZOR_MEMORY_BENCHMARK(BM_LibrarianSave100k);
}
