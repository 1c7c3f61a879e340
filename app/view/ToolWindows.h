#pragma once
#include "banks/view/BankWindowOwners.h"
#include "model/view/WindowOwner.h"

class GeneratorsWindow;
class GlobalsWindow;
class KeyStatusPopup;
class NotePickerWindow;
class PrefWin;
class SeqEditView;
class SequencerFunctionsView;
class SeqTemplatesWindow;
class SnapshotWindow;
class VPianoView;

// The owners of the tool windows one editor makes on demand, each reached by name. The wiring
// that holds them hands each to whoever opens or needs that window, and deletes the windows
// before the parts they were made with.
class ToolWindows {
public:
    ToolWindows();
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;
    // Deletes every window still open.
    void DeleteAll();

    WindowOwner<GeneratorsWindow> Generators;
    WindowOwner<GlobalsWindow> Globals;
    WindowOwner<KeyStatusPopup> KeyStatus;
    WindowOwner<NotePickerWindow> NotePicker;
    WindowOwner<PrefWin> Preferences;
    WindowOwner<SeqEditView> SeqEdit;
    WindowOwner<SequencerFunctionsView> SeqFun;
    WindowOwner<SeqTemplatesWindow> SeqTemplates;
    WindowOwner<SnapshotWindow> Snapshots;
    WindowOwner<VPianoView> Piano;
    // The bank window and the windows it opens.
    BankWindowOwners Banks;
};
