#pragma once
#include "app/view/BankPanelViews.h"
#include "banks/view/BankWindowOwners.h"
#include "model/view/WindowOwner.h"

class About;
class AddToWin;
class EditorWindow;
class GeneratorsWindow;
class GlobalsWindow;
class KeyStatusPopup;
class NotePickerWindow;
class PrefWin;
class RenameWindow;
class SeqEditView;
class SequencerFunctionsView;
class SeqTemplatesWindow;
class SnapshotWindow;
class VPianoView;

// The owners of the tool windows an editor makes on demand, each reached by name. The windows'
// side holds them for the whole run and hands each to whoever opens or needs that window; the
// wiring of each editing state deletes the windows before the parts they were made with, so the
// parts made for the whole application reach the windows of the current one.
class ToolWindows {
public:
    ToolWindows();
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;
    // Deletes every window still open.
    void DeleteAll();

    // The main window of the current editing state: its EditorWindows makes and deletes it;
    // the boxes and dialogs made for the whole run go over it.
    WindowOwner<EditorWindow> Main;
    WindowOwner<About> AboutBox;
    WindowOwner<AddToWin> AddTo;
    WindowOwner<GeneratorsWindow> Generators;
    WindowOwner<GlobalsWindow> Globals;
    WindowOwner<KeyStatusPopup> KeyStatus;
    WindowOwner<NotePickerWindow> NotePicker;
    WindowOwner<PrefWin> Preferences;
    WindowOwner<RenameWindow> Rename;
    WindowOwner<SeqEditView> SeqEdit;
    WindowOwner<SequencerFunctionsView> SeqFun;
    WindowOwner<SeqTemplatesWindow> SeqTemplates;
    WindowOwner<SnapshotWindow> Snapshots;
    WindowOwner<VPianoView> Piano;
    // The bank window and the windows it opens.
    BankWindowOwners Banks;
    // The bank window's panels, as their makers keep them.
    BankPanelViews BankPanels{Banks.Bank};
};
