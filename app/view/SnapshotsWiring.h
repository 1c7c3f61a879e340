#pragma once
#include <memory>

class App;
class BankPanelViews;
class EditSession;
class KeyStatusPopup;
class MenuPresenter;
class SnapshotServices;
class SnapshotWindow;
template <class W>
class WindowOwner;
namespace RenameRules {
class Targets;
}
namespace SeqShared {
class TemplateTargets;
}

// What the rename dialog of app's session renames besides bank programs: snapshots, library
// entries and the rows of the shown Phantom bank; the snapshot list redrawn is snapshots' window.
std::unique_ptr<RenameRules::Targets> NewRenameTargets(App& app, WindowOwner<SnapshotWindow>& snapshots,
                                                       const BankPanelViews& bankPanels);

// What the snapshot list and window of the application's session reach: the window, the copy
// buffer, the editor, the files and the instrument; the window is window's, the computer
// keyboard's notes show in keyStatus's pop-up and the menus pop up through menus.
std::unique_ptr<SnapshotServices> NewSnapshotServices(App& app, WindowOwner<SnapshotWindow>& window,
                                                      WindowOwner<KeyStatusPopup>& keyStatus, MenuPresenter& menus);

// The sequence template list's files, through the application's file kinds.
std::unique_ptr<SeqShared::TemplateTargets> NewTemplateFiles(App& app);
