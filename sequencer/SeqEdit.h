#pragma once
#include <array>
#include <cstdint>
#include <string>

class EditSession;

// What the step editor's widget does for the engine. Tests put a recording fake here.
class SeqEditSurface {
public:
    virtual ~SeqEditSurface() = default;
    // The step button and the value label of a step.
    virtual void RepaintStep(int step) = 0;
    // The octave captions above and below the piano.
    virtual void RepaintBars() = 0;
    virtual void RepaintButO(int index) = 0;
    // Moves a step's scroll bar without reporting the move back.
    virtual void SetScrollBar(int step, int value) = 0;
    // Draws a piano key (0 = leftmost) released or held, at once.
    virtual void PaintKeyUP(int key) = 0;
    virtual void PaintKeyDN(int key) = 0;
    // Shows the window and brings it to the front.
    virtual void ShowWindow() = 0;
    virtual void CloseWindow() = 0;
};

// The "Sequencer Edit" step editor's logic: the 16 steps of one track, set from the
// scroll bars, the on-screen piano, notes received from the instrument and the
// transpose arrows. Every change outside loading is passed on as a parameter change,
// which stores it in the edit program, shows it on the sequencer panel and sends it.
// Values are kept within what the track holds (126 at most on tracks 2 to 4), so the
// window, the panel and the instrument agree.
class SeqEdit {
public:
    static const std::array<const char*, 9> OfsKeyRows;

    explicit SeqEdit(EditSession& session, SeqEditSurface* surface = nullptr) : session_(&session), surface_(surface) {}

    int64_t OctaveShift() const { return octaveShift_; }
    int64_t CurrentStep() const { return currentStep_; }
    const std::array<int, 17>& StepVal() const { return stepVal_; }
    int64_t SeqN() const { return seqN_; } // the track shown
    int64_t KeyOffset() const { return keyOffset_; }
    // True while steps are loaded, which passes nothing on.
    bool Quiet() const { return quiet_; }
    const std::array<bool, 17>& OctaveButtonDown() const { return octaveButtonDown_; }
    // The step scroll bars' values (127 - step value).
    const std::array<int, 16>& SlidSValue() const { return slidSValue_; }
    // The key offset box's row.
    int OfsKeyRow() const { return ofsKeyRow_; }
    // "Auto Increment": a received note moves the selection on only while it is ticked.
    bool AutoI() const { return autoI_; }
    void SetAutoI(bool on) { autoI_ = on; }

    // Setting a bar runs its change handler when the value changes (the user's moves too).
    void SetSlidS(int step, int value);

    void ChangeTrans(int delta);
    void ChangeStepNo(int step);
    void ChangeStepVal(int step, int value);
    void ShowMe(int first, int track);
    void ChangeByKey(int note);

    void GrandPKeyOn(int key);
    void GrandPKeyOff(int key) {}
    void SlidSValueChanged(int step);
    void SemitoneUp();
    void SemitoneDown();
    void OctaveUp();
    void OctaveDown();
    void OfsKeyOpen();
    void OfsKeyChange(int row);
    void OkClicked();
    void EventOpen();
    void EventClose();
    // From its window's opening until it closes: received notes go to it meanwhile.
    bool IsOpen() const { return open_; }

    bool ButSMouseDown(int step);
    bool OctaveButtonPressed(int index);
    void OctaveButtonReleased(int index);

    // Captions of the octave bars, label 0..6.
    std::string NoteNameBarLabel(int label) const;
    std::string NoteNumberBarLabel(int label) const;

    // Left edges of a step's button (and value label) and of its scroll bar.
    static int ButSLeft(int step);
    static int SlidSLeft(int step);

private:
    // Takes the steps as the edit program holds them now, passing nothing on.
    void Reload();
    void Transpose(int change);
    int Lowest() const;
    int Highest() const;

    EditSession* session_;
    bool open_ = false;
    SeqEditSurface* surface_;
    int64_t octaveShift_ = 0;
    int64_t currentStep_ = 0;
    std::array<int, 17> stepVal_{};
    int64_t seqN_ = 0;
    int64_t keyOffset_ = 0;
    bool quiet_ = false;
    std::array<bool, 17> octaveButtonDown_{};
    // Control state as the layout creates it: every bar at 0, the combo box on row 0.
    std::array<int, 16> slidSValue_{};
    int ofsKeyRow_ = 0;
    bool autoI_ = true;
    bool settingBar_ = false; // ChangeStepVal is moving a bar to the value it sets
};
