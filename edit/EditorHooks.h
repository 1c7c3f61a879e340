#pragma once
#include <functional>
#include <string>

// What the editor commands, the panel switch and the scaling need of the main window and
// of the tool windows. The engine includes no widget: the windows register themselves here
// when they are created. An empty hook (window not built yet, a test without it) is skipped.
namespace EditorHooks {

struct ControlBounds {
    int left = 0, top = 0, width = 0, height = 0;
};

// The main editor window (EditorWindow) as the layout operations and the command dispatcher see it.
// EA is the window's program panel, SQ its sequencer panel, TBar(i) its tool-bar buttons.
class MainWindow {
public:
    virtual ~MainWindow() = default;

    // Own properties.
    virtual int Panel_Mode() const = 0; // 0 program view, 1 sequencer view
    virtual void SetPanel_Mode(int mode) = 0;
    virtual float ScaleWN() const = 0;
    virtual void SetScaleWN(float factor) = 0;
    // Flips Panel_Mode and lays the window out with ParameterPaths::SwitchPrgSeq.
    virtual void SwitchPanels() = 0;
    // Screen position of the window (its content area).
    virtual int WindowLeft() const = 0;
    virtual int WindowTop() const = 0;
    // Shows and brings the window to the front.
    virtual void ShowAndActivate() = 0;

    // Tool bar: TBar(index) (members 3..5 do not exist: no-ops, bounds 0) and TBar_SEQ.
    virtual void TBar_SetVisible(int index, bool visible) = 0;
    virtual ControlBounds TBar_Bounds(int index) const = 0;
    virtual void TBar_SEQ_Set(const std::string& caption, int commandCode) = 0;
    virtual void StatLab_SetLeft(int left) = 0;

    // The sequencer panel SQ.
    virtual int SQ_Width() const = 0;
    virtual void SQ_SetLeft(int left) = 0;
    virtual void SQ_setBounds(int left, int top, int width, int height) = 0;
    virtual void SQ_ScaleMe(float factor) = 0;
    virtual void SQ_SetVisible(bool visible) = 0;
    virtual bool SQ_Visible() const = 0;
    virtual void SQ_CloseMe() = 0;
    // Pen-mode pop-up ("Sliders", "Pen") at a screen point.
    virtual void SQ_SelectPenMode(int x, int y) = 0;

    // The program panel EA.
    virtual void EA_SetLeft(int left) = 0;
    virtual void EA_SetVisible(bool visible) = 0;
    virtual void EA_setBounds(int left, int top, int width, int height) = 0;
    virtual void EA_ScaleMe(float factor) = 0;

    // The wooden side panels.
    virtual void WoodL_ScaleMe(float factor) = 0;
    virtual void WoodR_ScaleMe(float factor) = 0;
    virtual void WoodR_SetLeft(int left) = 0;

    // Invalidates the whole window.
    virtual void reDraw(bool erase) = 0;
};

// The section pop-up (SectionPopupWindow): created hidden on first use by the accessor below.
class SectionPopup {
public:
    virtual ~SectionPopup() = default;
    virtual void ShowMe(int section) = 0;
    virtual void reDraw(bool erase) = 0;
};

// The track pop-up (TrackPopupWindow).
class TrackPopup {
public:
    virtual ~TrackPopup() = default;
    virtual void ShowMe(int track) = 0;
};

// Window accessors; each creates its window on first use.
extern std::function<MainWindow*()> EditorWindow;
extern std::function<SectionPopup*()> SectionPopupWindow;
extern std::function<TrackPopup*()> TrackPopupWindow;

// Sequencer tool windows: sets the session's SeqShared::Of(session).SeqFunSeq to the track (0..3) and shows SeqFun.
extern std::function<void(int track)> ShowSeqFun;
// SeqEdit.ShowMe(first, track): the step editor on a track 0..3.
extern std::function<void(int first, int track)> SeqEdit_ShowMe;

// Clears every registration (tests, shut-down).
void Reset();
}
