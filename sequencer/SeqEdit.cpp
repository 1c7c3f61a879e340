/*
 * Holds the 16 step values of one sequencer track and keeps the step buttons, scroll bars and
 * piano picture in line with them. Bars, piano keys, received notes and transposing all end in
 * ChangeStepVal, which stores the value, moves the bar and, unless quiet_ is set, passes a
 * parameter change on. Loading a track takes the same path with quiet_ on, so its values are not
 * echoed back. The surface is optional, and the logic runs without one.
 */
#include "sequencer/SeqEdit.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/ParameterControl.h"
#include "model/ValueCaptions.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "sequencer/SeqTrack.h"

#include <algorithm>

const std::array<const char*, 9> SeqEdit::OfsKeyRows{"-4 Oct", "-3 Oct", "-2 Oct", "-1 Oct", "NONE",
                                                      "+1 Oct", "+2 Oct", "+3 Oct", "+4 Oct"};

namespace {
// The steps fill bytes 120 to 183 of the program, 16 per track: track 3, step 15 is 120 + 48 + 15
// = 183, hence the size check of 184. A missing or short program, or a bad track, reads as 0.
int EditStep(const EditSession& session, int64_t track, int step)
{
    const auto& edit = session.EditProgram();
    if (!edit || !edit->Data() || edit->Data()->size() < 184 || track < 0 || track > 3)
        return 0;
    return (*edit->Data())[size_t(120 + 16 * track + step)];
}
}

// Steps lie 45 pixels apart, with 7 more after each group of four: step 5 is at 67 + 225 + 7 =
// 299.
int SeqEdit::ButSLeft(int step) { return 67 + 45 * step + 7 * (step / 4); }

int SeqEdit::SlidSLeft(int step)
{
    // Mostly 10 pixels right of the step's button; the first and the last two differ.
    static constexpr int left[16] = {81, 122, 167, 212, 264, 309, 354, 399, 451, 496, 541, 586, 638, 683, 727, 772};
    return step >= 0 && step < 16 ? left[step] : 0;
}

void SeqEdit::SetSlidS(int step, int value)
{
    if (step < 0 || step > 15)
        return;
    value = std::clamp(value, 0, 127);
    // An unchanged value stops here, so the handler, and the step selection it makes, runs only on
    // a real move.
    if (slidSValue_[size_t(step)] == value)
        return;
    slidSValue_[size_t(step)] = value;
    if (surface_)
        surface_->SetScrollBar(step, value);
    SlidSValueChanged(step);
}

void SeqEdit::ChangeTrans(int delta)
{
    octaveShift_ = std::clamp<int64_t>(octaveShift_ + delta, 0, 5);
    if (surface_)
        surface_->RepaintBars();
}

void SeqEdit::ChangeStepNo(int step)
{
    if (step < 0 || step > 15 || step == currentStep_)
        return;
    const int64_t old = currentStep_;
    currentStep_ = step;
    if (surface_) {
        surface_->RepaintStep(int(old));
        surface_->RepaintStep(step);
    }
}

void SeqEdit::ChangeStepVal(int step, int value)
{
    if (step < 0 || step > 15 || value < 0 || value > 127)
        return;
    // The panel holds 126 at most on tracks 2 to 4: keep and send what it shows.
    value = SeqTrack::Clamp(int(seqN_), value);
    if (surface_) {
        // The old key is released before stepVal_ is overwritten, while its value is still known.
        // Two values make one key: 60 at octave shift 1 is key 30 - 12 = 18. A note below the
        // shown octaves gives a negative key.
        surface_->PaintKeyUP(int(stepVal_[size_t(step)] / 2 - 12 * octaveShift_));
        surface_->PaintKeyDN(int(value / 2 - 12 * octaveShift_));
    }
    stepVal_[size_t(step)] = value;
    if (surface_)
        surface_->RepaintStep(step);
    // Moving the bar selects its step; the value is this one, passed on once below.
    settingBar_ = true;
    SetSlidS(step, 127 - value);
    settingBar_ = false;
    if (!quiet_) {
        const int p = int(120 + 16 * seqN_ + step);
        ParameterControl::SendParamChange(*session_, 1, p, 0, p, value, true);
    }
}

void SeqEdit::ShowMe(int, int track)
{
    if (track < 0 || track > 3)
        return;
    quiet_ = true;
    seqN_ = track;
    for (int i = 0; i < 16; ++i) {
        ChangeStepNo(i);
        ChangeStepVal(i, EditStep(*session_, track, i));
    }
    ChangeStepNo(0);
    quiet_ = false;
    if (surface_)
        surface_->ShowWindow();
}

void SeqEdit::ChangeByKey(int note)
{
    // Two values per semitone: note 48 at offset -1 gives 2 * 36 = 72. ChangeStepVal ignores a
    // result outside 0 to 127.
    ChangeStepVal(int(currentStep_), int(2 * (note + 12 * keyOffset_)));
    if (autoI_)
        ChangeStepNo(currentStep_ == 15 ? 0 : int(currentStep_ + 1));
}

void SeqEdit::GrandPKeyOn(int key)
{
    const int64_t n = key + 12 * octaveShift_;
    if (n <= 127)
        ChangeStepVal(int(currentStep_), int(2 * n));
}

void SeqEdit::SlidSValueChanged(int step)
{
    ChangeStepNo(step);
    if (!settingBar_)
        ChangeStepVal(step, 127 - slidSValue_[size_t(step)]);
}

void SeqEdit::Reload()
{
    const bool was = quiet_;
    // Each bar moved by the loop selects its own step, so the user's selection is kept aside and
    // put back.
    const int64_t selected = currentStep_;
    quiet_ = true;
    for (int i = 0; i < 16; ++i)
        ChangeStepVal(i, EditStep(*session_, seqN_, i));
    quiet_ = was;
    ChangeStepNo(int(selected));
}

// stepVal_ has 17 entries for 16 steps; the spare one stays 0 and would pull the minimum down to
// 0.
int SeqEdit::Lowest() const { return *std::min_element(stepVal_.begin(), stepVal_.begin() + 16); }
int SeqEdit::Highest() const { return *std::max_element(stepVal_.begin(), stepVal_.begin() + 16); }

void SeqEdit::Transpose(int change)
{
    for (int j = 0; j < 16; ++j)
        ChangeStepVal(j, stepVal_[size_t(j)] + change);
}

// Each transpose works on the track as it stands now, so edits made elsewhere while the
// window is open are moved along rather than overwritten.
void SeqEdit::SemitoneUp()
{
    Reload();
    // One step too high stops the whole move, so the track keeps its intervals instead of
    // flattening at the top.
    if (Highest() <= 124)
        Transpose(1);
}

void SeqEdit::SemitoneDown()
{
    Reload();
    if (Lowest() >= 1)
        Transpose(-1);
}

void SeqEdit::OctaveUp()
{
    Reload();
    if (Highest() + 12 <= 124)
        Transpose(12);
}

void SeqEdit::OctaveDown()
{
    Reload();
    if (Lowest() > 12)
        Transpose(-12);
}

// The rows start at -4 octaves, so offset 0 is row 4, "NONE".
void SeqEdit::OfsKeyOpen() { ofsKeyRow_ = int(keyOffset_ + 4); }

void SeqEdit::OfsKeyChange(int row)
{
    if (row < 0 || row > 8)
        return;
    ofsKeyRow_ = row;
    keyOffset_ = row - 4;
}

void SeqEdit::OkClicked()
{
    if (surface_)
        surface_->CloseWindow();
    else
        EventClose();
}

void SeqEdit::EventOpen() { open_ = true; }

void SeqEdit::EventClose() { open_ = false; }

bool SeqEdit::ButSMouseDown(int step)
{
    ChangeStepNo(step);
    return true;
}

bool SeqEdit::OctaveButtonPressed(int index)
{
    if (index < 0 || index > 1)
        return false;
    octaveButtonDown_[size_t(index)] = true;
    ChangeTrans(index == 0 ? -1 : 1);
    if (surface_)
        surface_->RepaintButO(index);
    return true;
}

void SeqEdit::OctaveButtonReleased(int index)
{
    if (index < 0 || index > 1)
        return;
    octaveButtonDown_[size_t(index)] = false;
    if (surface_)
        surface_->RepaintButO(index);
}

std::string SeqEdit::NoteNameBarLabel(int label) const { return ValueCaptions::KeyListCol(12 * int64_t(octaveShift_) + 12 * int64_t(label)); }

std::string SeqEdit::NoteNumberBarLabel(int label) const { return std::to_string(12 * int64_t(octaveShift_) + 12 * int64_t(label)); }
