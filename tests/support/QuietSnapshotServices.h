#pragma once
#include "library/SnapshotServices.h"
#include "model/Program.h"

// What the snapshot list reaches, with no window behind it: every call does nothing, a choice
// answers "none". Tests override what they watch.
struct QuietSnapshotServices : SnapshotServices {
    void AddRow(int) override {}
    void Beep() override {}
    void LoadLibrarySysexFile(const Bytes&) override {}
    void SendEditProgram(std::shared_ptr<Program>, bool) override {}
    void SetSilence() override {}
    int SetCategory() override { return -1; }
    int PopupMenu(const MenuItems&) override { return -1; }
    void CopyAddProgramsFromSnap(const std::vector<std::shared_ptr<Program>>&) override {}
    int CopyCount() override { return 0; }
    std::string CopyRangeString(bool) override { return {}; }
    std::vector<std::shared_ptr<Program>> CopyPrograms() override { return {}; }
    void SaveToFile(int, const std::string&, int, const Bytes&) override {}
    void LoadFromFile(int, const std::string&, int, int) override {}
    void ShowEditor() override {}
    bool PlayNoteON(const std::string&) override { return false; }
    std::shared_ptr<const QImage> SendPicture() override { return nullptr; }
};
