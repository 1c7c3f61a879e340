#pragma once
#include <memory>

class BankPanelViews;
class EditSession;
class FileCommands;
class KeyStatusPopup;
class MenuPresenter;
class PhantomCollection;
class ProgramLibrary;
class SnapshotServices;
struct SnapshotPrograms;
class SnapshotWindow;
template <class W>
class WindowOwner;
namespace RenameRules {
class Targets;
}
namespace SeqShared {
class TemplateTargets;
}

// What the rename dialog renames besides bank programs: the session's snapshots (snapshotList),
// entries of library and the rows of the shown bank of phantoms; the snapshot list redrawn is
// snapshots' window, the library list the librarian panel among bankPanels.
std::unique_ptr<RenameRules::Targets> NewRenameTargets(const SnapshotPrograms& snapshotList, ProgramLibrary& library,
                                                       PhantomCollection& phantoms, WindowOwner<SnapshotWindow>& snapshots,
                                                       const BankPanelViews& bankPanels);

// What the snapshot list and window of session reach: the window, library's copy buffer, the
// editor, the files (through files) and the instrument; the window is window's, the computer
// keyboard's notes show in keyStatus's pop-up and the menus pop up through menus.
std::unique_ptr<SnapshotServices> NewSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files,
                                                      WindowOwner<SnapshotWindow>& window, WindowOwner<KeyStatusPopup>& keyStatus,
                                                      MenuPresenter& menus);

// The sequence template list's files, through files.
std::unique_ptr<SeqShared::TemplateTargets> NewTemplateFiles(FileCommands& files);
