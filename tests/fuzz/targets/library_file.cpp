// The program library file on each road into the library: the auto-save read at start-up,
// the library window's LOAD and IMPORT, and the import's reading of the bytes alone. Whatever
// loaded is written as a library file and reads back the same.
//
// Input: [road][file bytes]; road 0 auto-save, 1 load, 2 import, 3 the bytes imported.
#include "fuzz/FuzzSupport.h"
#include "support/TestLibraryHooks.h"
#include "app/App.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "midi/ProgramSend.h"
#include "model/Program.h"
#include "model/AppFolders.h"
#include "support/ProgramFixtures.h"
#include <QDir>
#include <algorithm>

namespace {

size_t count(const Bytes& data, const std::string& text)
{
    size_t n = 0;
    for (auto it = data.begin(); (it = std::search(it, data.end(), text.begin(), text.end())) != data.end(); ++it)
        ++n;
    return n;
}

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const int road = in.Byte() % 4;
    const Bytes file = in.Rest();
    ProgramLibrary& lib = TestApp().Library();
    lib.ClearAll();
    for (int n = 0; n < ProgramLibrary::CatCount; ++n)
        lib.SetCategoryLabel(size_t(n), ProgramLibrary::DefaultCategory(n));

    const std::string path = e.scratch + "library.m_l";
    switch (road) {
    case 0: {
        const std::string folder = AppFolders::PreferFolder(TestSession().Profile());
        QDir().mkpath(QString::fromStdString(folder));
        fuzz::WriteFile(folder + ProgramLibrary::AutoSaveName, file);
        lib.PreLoadLib(TestApp().Session());
        break;
    }
    case 1:
    case 2:
        fuzz::WriteFile(path, file);
        e.dialogAnswer = path;
        if (road == 1)
            LibraryCommands::LoadLibraryPrgAs(lib);
        else
            LibraryCommands::LoadLibraryPrgImportAs(lib);
        e.dialogAnswer.clear();
        break;
    default:
        if (file.size() >= 256)
            LibraryCommands::ImportData(lib, file);
        break;
    }

    if (lib.TotalCount() == 0)
        return;
    const Bytes saved = lib.FileCollect();
    ProgramLibrary back{TestSession(), TestLibrary(), TestLibrary()};
    fuzz::Check(back.FileLoad(saved), "saved library does not load");
    for (int n = 0; n < ProgramLibrary::CatCount; ++n) {
        fuzz::Check(back.GetCatSize(n) == lib.GetCatSize(n), "category size changed on the way through the file");
        for (int64_t i = 0; i < lib.GetCatSize(n); ++i)
            fuzz::Check(back.GetItem(i, n) == lib.GetItem(i, n), "library record changed on the way through the file");
    }
    // A name holding the next category's marker has two readings; other names read back.
    if (count(saved, "CATEGORY") == size_t(ProgramLibrary::CatCount))
        for (int n = 0; n < ProgramLibrary::CatCount; ++n)
            fuzz::Check(lib.CategoryLabels()[size_t(n)].empty() || back.CategoryLabels()[size_t(n)] == lib.CategoryLabels()[size_t(n)],
                        "category name changed on the way through the file");
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    const char* names[] = {"Alpha", "< Virir  Libr", "Virir  Libr >", "Delta"};
    for (unsigned i = 0; i < 4; ++i) {
        Bytes r = ProgramFixtures::SampleData(i + 1, names[i], int(i * 7 % 32));
        lib.AddItem(r, int(i * 7 % 32));
    }
    lib.SetCategoryLabel(1, "xCATEGORY03y");
    lib.SetCategoryLabel(5, "CATEGORY05");
    const Bytes file = lib.FileCollect();
    // A bank of 128 program dumps, as IMPORT and a drop take it.
    Bytes bank;
    for (unsigned p = 0; p < 128; ++p) {
        Program program;
        program.SetData(ProgramFixtures::SampleData(p + 1, "Bank " + std::to_string(p), int(p % 32)));
        const Bytes d = ProgramSend::FormatProgramDump(TestApp().Session().Model(), program, 0, int(p));
        bank.insert(bank.end(), d.begin(), d.end());
    }
    auto with = [](uint8_t road, const Bytes& b) { return fuzz::Join({{road}, b}); };
    return {with(0, file), with(1, file), with(2, file), with(3, file), with(2, bank),
            with(0, Bytes(file.begin(), file.begin() + long(file.size() / 2))),
            with(1, Bytes(file.begin(), file.end() - 3))};
}

} // namespace

ZOR_FUZZ_TARGET(library_file, run, Seeds)
