#pragma once
#include "model/EditViews.h"
#include <string>

// The editor's windows and pop-ups as the engine asks for them: the main window, its program
// and sequencer panels, the section and track pop-ups, the pen-mode menu and the note picker. The engine includes no widget: the editor's windows have one EditorViews
// and hand it to the panels they make and to the engine functions they call.
namespace EditorHooks {

struct ControlBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// The main editor window (EditorWindow) as the layout operations and the command dispatcher see it.
// The ProgramPanel... calls reach the window's program panel, the SequencerPanel... calls its sequencer panel, TBar(i) its tool-bar buttons.
class MainWindow {
public:
    virtual ~MainWindow() = default;

    // Own properties.
    virtual int PanelMode() const = 0; // 0 program view, 1 sequencer view
    virtual void SetPanelMode(int mode) = 0;
    virtual float ScaleWN() const = 0;
    virtual void SetScaleWN(float factor) = 0;
    // Flips PanelMode and lays the window out with ParameterPaths::SwitchPrgSeq.
    virtual void SwitchPanels() = 0;
    // Screen position of the window (its content area).
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
    // Shows and brings the window to the front.
    virtual void ShowAndActivate() = 0;

    // Tool bar: TBar(index) (members 3..5 do not exist: no-ops, bounds 0) and TBarSeq.
    virtual void TBarSetVisible(int index, bool visible) = 0;
    virtual ControlBounds TBarBounds(int index) const = 0;
    virtual void TBarSeqSet(const std::string& caption, int commandCode) = 0;
    virtual void StatLabSetLeft(int left) = 0;

    // The sequencer panel.
    virtual int SequencerPanelWidth() const = 0;
    virtual void SequencerPanelSetLeft(int left) = 0;
    virtual void SequencerPanelSetBounds(int left, int top, int width, int height) = 0;
    virtual void SequencerPanelScale(float factor) = 0;
    virtual void SequencerPanelSetVisible(bool visible) = 0;
    virtual bool SequencerPanelVisible() const = 0;
    virtual void SequencerPanelLeave() = 0;
    // Pen-mode pop-up ("Sliders", "Pen") at a screen point.
    virtual void SequencerPanelPickPenMode(int x, int y) = 0;

    // The program panel.
    virtual void ProgramPanelSetLeft(int left) = 0;
    virtual void ProgramPanelSetVisible(bool visible) = 0;
    virtual void ProgramPanelSetBounds(int left, int top, int width, int height) = 0;
    virtual void ProgramPanelScale(float factor) = 0;

    // The wooden side panels.
    virtual void WoodLScaleMe(float factor) = 0;
    virtual void WoodRScaleMe(float factor) = 0;
    virtual void WoodRSetLeft(int left) = 0;

    // Invalidates the whole window.
    virtual void ReDraw(bool erase) = 0;
};

// The section pop-up (SectionPopupWindow): created hidden on first use by the accessor below.
class SectionPopup {
public:
    virtual ~SectionPopup() = default;
    virtual void ShowMe(int section) = 0;
    virtual void ReDraw(bool erase) = 0;
};

// The track pop-up (TrackPopupWindow).
class TrackPopup {
public:
    virtual ~TrackPopup() = default;
    virtual void ShowMe(int track) = 0;
};
}

class EditorViews {
public:
    virtual ~EditorViews() = default;

    // The main window as the editor commands and the layout see it, made and shown on first use.
    virtual EditorHooks::MainWindow* Editor() = 0;
    // The main window as the send and receive paths see it, and its two panels: null until the
    // splash has made it (a message received before then is kept in the edit program, which
    // the window shows as it opens).
    virtual EditViews::MainWindow* ShownEditor() = 0;
    virtual EditViews::ProgramPanel* EditorProgramPanel() = 0;
    virtual EditViews::SequencerPanel* EditorSequencerPanel() = 0;
    // True while the main window shows its sequencer panel.
    virtual bool SequencerViewShown() = 0;

    // The section pop-up and its program panel, made hidden on first use; the paths ask only
    // while it is up: from its activation until the main window's.
    virtual bool SectionPopupUp() = 0;
    virtual EditorHooks::SectionPopup* SectionPopup() = 0;
    virtual EditViews::ProgramPanel* SectionPopupProgramPanel() = 0;
    // The track pop-up and its sequencer panel, made hidden on first use; up from its
    // activation until the main window's.
    virtual bool TrackPopupUp() = 0;
    virtual EditViews::SequencerPanel* TrackPopupSequencerPanel() = 0;
    // Pops the draw-mode menu ("Sliders" tag 0, "Pen" tag 1) up at a screen point; the chosen
    // tag, or -1 when it was dismissed.
    virtual int PenModeMenu(int x, int y) = 0;

    // The note picker window, made on first use; open from then until it closes.
    virtual EditViews::NotePicker* NotePicker() = 0;
    virtual bool NotePickerOpen() = 0;
};
