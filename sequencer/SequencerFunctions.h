#pragma once
#include "model/EditSession.h"
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

class EditSession;
class EditorViews;

// What the functions window's widget does for the engine. Tests leave it out.
class SequencerFunctionsSurface {
public:
    virtual ~SequencerFunctionsSurface() = default;
    // The engine's control state (sliders, labels, Undo, list selections) changed.
    virtual void ControlsChanged() = 0;
    // Takes the keyboard focus to the window itself, off every control.
    virtual void FocusWindow() = 0;
    // Closes the window as its close button does.
    virtual void CloseWindow() = 0;
};

// The "Sequencer Functions" window's logic: chord patterns and step functions on the
// step range of one track, the Move slider, Control Adjust and Undo. Every step it
// changes goes through ChangeStep to the main window's sequencer panel, which stores,
// shows and sends it. The widget (SequencerFunctionsView) mirrors the control state kept here and
// hands every control event to the handler named after it.
class SequencerFunctions {
public:
    static constexpr int AdjustUp = 101;
    static constexpr int AdjustDown = 102;
    static constexpr int RampTop = 101;

    static const std::array<const char*, 9> ChordRows;
    static const std::array<const char*, 9> FunctionRows;
    // The 16 step values one application of a chord writes, from the range's first step.
    static std::array<int, 16> ChordTable(int chord);

    static constexpr std::array<int, 2> RangeSliderMin{0, 1};
    static constexpr std::array<int, 2> RangeSliderMax{14, 15};

    // The computer keyboard's note player: true when it used the key.
    using KeyPlayer = std::function<bool(const std::string& key)>;

    // Keys typed in the window go to the note player; the steps go to the main window's
    // sequencer panel of views.
    SequencerFunctions(EditSession& session, EditorViews& views, KeyPlayer playKey, SequencerFunctionsSurface* surface = nullptr)
        : session_(&session), views_(&views), playKey_(std::move(playKey)), surface_(surface)
    {
    }

    // The Copy buffer.
    const std::array<int64_t, 16>& CopiedSteps() const { return copiedSteps_; }

    // Control state, which the widget mirrors.
    const std::array<int, 2>& RangeSliderValue() const { return rangeSliderValue_; }
    const std::array<std::string, 2>& RangeTexts() const { return rangeTexts_; }
    int MoveSliderMax() const { return moveSliderMax_; }
    int MoveSliderValue() const { return moveSliderValue_; }
    bool ButUEnabled() const { return butUEnabled_; }
    int List1Index() const { return list1Index_; }
    int List2Index() const { return list2Index_; }

    // Setting a control's value runs its change handler when the value changes.
    void SetQSv(int index, int value);
    void SetQSm(int value);

    void ApplyFunction(int code);
    void ApplyChord(int chord);
    void ChangeStep(int index, int value);
    void ButUAction();
    void SeqNuAction(int index) { SelectTrack(index); }
    void SelectTrack(int track);
    // The track the panel's "Functions" button chose (0..3): selected at the next activation.
    void ChooseTrack(int track);
    int Track() const { return track_; }
    // From the window's activation until it closes.
    bool Activated() const { return activated_; }
    bool ChordClicked(int row);
    bool FunctionClicked(int row);
    void RangeSliderChanged(int index);
    // A move starts: the slider got the focus or was pressed.
    void MoveSliderGotFocus();
    void MoveSliderChanged();
    void ControlAdjustUp() { ApplyFunction(AdjustUp); }
    void ControlAdjustDown() { ApplyFunction(AdjustDown); }
    void ButDAction();
    void EventActivate();
    void EventDeactivate();
    void EventClose();
    bool EventKeyDown(const std::string& key);

private:
    // The range and undo list of the session.
    SequencerState& Shared() const { return session_->Sequencer(); }
    std::array<int, 16> Snapshot(int track) const;
    void PushUndo(int track, const std::array<int, 16>& values);
    void SelectSteps(int track, int first, int last, bool on);
    // The Move slider's copy no longer matches the track: the next move takes a new one.
    void DropMoveCopy();
    void Changed();
    int RandomIn(int low, int high);

    EditSession* session_;
    EditorViews* views_;
    KeyPlayer playKey_;
    SequencerFunctionsSurface* surface_;
    int track_ = 0;
    bool activated_ = false;
    bool moveCopyTaken_ = false;
    // Copy buffer and the Move slider's copy of the range.
    std::array<int64_t, 16> copiedSteps_{};
    bool quiet_ = false;
    std::array<int64_t, 16> msVal_{};
    // Control state, as the layout creates it.
    std::array<int, 2> rangeSliderValue_{0, 1};
    std::array<std::string, 2> rangeTexts_{"-", "-"};
    int moveSliderMax_ = 15;
    int moveSliderValue_ = 0;
    bool butUEnabled_ = true;
    int list1Index_ = -1;
    int list2Index_ = -1;
    // Randomize's numbers.
    std::mt19937 random_{std::random_device{}()};
};
