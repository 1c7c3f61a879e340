// The snapshot file, and the library files the snapshot window opens as well, loaded through
// the file-kind dispatcher by what the snapshot window's "Load Programs" reaches; a list that
// loaded saves and loads back unchanged.
#include "fuzz/FuzzSupport.h"
#include "support/TestLibraryHooks.h"
#include "support/TestApp.h"
#include "fuzz/FuzzTarget.h"
#include "app/App.h"
#include "app/AppParts.h"
#include "app/FileCommands.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotList.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"

namespace {

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    SnapshotList::Clear(TestApp().Session().Snapshots());
    const std::string path = e.scratch + "snapshots.m_l";
    fuzz::WriteFile(path, Bytes(data, data + size));
    e.dialogAnswer = path;
    TestApp().Snapshots().LoadFromFile(FileCommands::KindSnapsLoad, "", 0, 0);
    e.dialogAnswer.clear();

    const int count = TestApp().Session().Snapshots().SnapPrgCount;
    if (count > 0) {
        const Bytes saved = SnapshotList::SaveSnapPrg(TestApp().Session());
        SnapshotList::Clear(TestApp().Session().Snapshots());
        SnapshotList::LoadProgramSnaps(TestApp().Session().Snapshots(), TestApp().Snapshots(), saved);
        fuzz::Check(TestApp().Session().Snapshots().SnapPrgCount == count, "snapshot count changed on the way through the file");
        fuzz::Check(SnapshotList::SaveSnapPrg(TestApp().Session()) == saved, "snapshot file does not read back");
    }
    SnapshotList::Clear(TestApp().Session().Snapshots());
}

std::vector<Bytes> Seeds()
{
    fuzz::StartEditor();
    SnapshotList::Clear(TestApp().Session().Snapshots());
    // Three snapshots, the middle one named like the end marker.
    for (const char* name : {"Snap One", "< Virir  Libr", "Snap Three"}) {
        Program p;
        p.SetData(ProgramFixtures::SampleData(unsigned(name[0]), name, 3));
        SnapshotList::AddSnapShot(TestApp().Session().Snapshots(), TestApp().Snapshots(), p);
    }
    const Bytes snaps = SnapshotList::SaveSnapPrg(TestApp().Session());
    SnapshotList::Clear(TestApp().Session().Snapshots());
    // A library file with two programs and its category names.
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    for (unsigned i = 1; i <= 2; ++i) {
        Bytes r = ProgramFixtures::SampleData(i, "Lib " + std::to_string(i), int(i));
        lib.AddItem(r, int(i));
    }
    lib.SetCategoryLabel(2, "xCATEGORY03y");
    return {snaps, lib.FileCollect(), Bytes(snaps.begin(), snaps.begin() + 400)};
}

} // namespace

ZOR_FUZZ_TARGET(snapshot_file, run, Seeds)
