/*
 * Applies chord patterns, step functions and a rotating move to the chosen sequencer track, within
 * a step range kept in shared state. A row click first saves the track's old steps for undo and
 * drops any move in progress, then writes through ChangeStep to the editor's sequencer panel. Old
 * values are read from the edit program, not from the panel. The two range sliders push each other
 * to keep the start below the end, and a new range puts the move slider back to 0.
 */
#include "sequencer/SequencerFunctions.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/EditorViews.h"
#include "model/Program.h"
#include "sequencer/SeqPanel.h"
#include "model/SequencerState.h"

#include <algorithm>
#include <random>
#include <vector>


const std::array<const char*, 9> SequencerFunctions::ChordRows{"Basic",   "Major",   "Minor",       "Major(2)",   "Minor(2)",
                                                   "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};
const std::array<const char*, 9> SequencerFunctions::FunctionRows{"Copy",        "Paste",   "Reverse", "Invert", "Randomize",
                                                      "Randomize Q", "Step Up", "Step Q",  " "};

// Both ends are included.
int SequencerFunctions::RandomIn(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random_);
}

std::array<int, 16> SequencerFunctions::ChordTable(int chord)
{
    // Semitone offsets of each chord, root first.
    static const std::vector<std::vector<int>> chordOffsets{
        {0, 4}, {0, 4, 7}, {0, 3, 7}, {0, 7, 12, 16, 19}, {0, 7, 12, 15, 19},
        {0, 4, 7, 10}, {0, 3, 7, 10}, {0, 7, 10, 12, 16, 19}, {0, 7, 10, 12, 15, 19},
    };
    std::array<int, 16> table{};
    if (chord < 0 || chord >= int(chordOffsets.size()))
        return table;
    const auto& offsets = chordOffsets[size_t(chord)];
    // Offsets are doubled into step values and repeated until the track is full: chord 1 gives 0,
    // 8, 14, 0, 8, 14 and so on. An unknown chord leaves all zeros.
    for (size_t p = 0; p < 16; ++p)
        table[p] = 2 * offsets[p % offsets.size()];
    return table;
}

std::array<int, 16> SequencerFunctions::Snapshot(int track) const
{
    std::array<int, 16> values{};
    const auto& edit = session_->EditProgram();
    // The steps of the four tracks fill program bytes 120 to 183, hence the minimum of 184.
    // Without such a program, or for a track outside 0..3, the result is all zeros.
    if (!edit || !edit->Data() || edit->Data()->size() < 184 || track < 0 || track > 3)
        return values;
    for (int s = 0; s < 16; ++s)
        values[size_t(s)] = (*edit->Data())[120 + 16 * size_t(track) + size_t(s)];
    return values;
}

void SequencerFunctions::PushUndo(int track, const std::array<int, 16>& values)
{
    // EventClose drops the list, so it may have to be made again here.
    if (!Shared().SeqFunUndo)
        Shared().SeqFunUndo.emplace();
    SequencerState::UndoRecord record{};
    record[0] = uint8_t(track);
    for (size_t i = 0; i < 16; ++i)
        record[i + 1] = uint8_t(values[i]);
    Shared().SeqFunUndo->push_back(record);
    butUEnabled_ = true;
}

void SequencerFunctions::ChangeStep(int index, int value)
{
    if (index < 0 || index > 63)
        return;
    // The index runs across all four tracks, while the maxima are counted by program parameter:
    // step 5 of track 2 is index 37 and parameter 157.
    value = std::min(value, session_->Run().ValueMaxima[size_t(index) + 120]);
    value = std::max(value, 0);
    if (auto* sq = views_->EditorSequencerPanel())
        sq->SeqSetValue(index, value, true, true);
}

void SequencerFunctions::ApplyFunction(int code)
{
    const int t = track_;
    // Taken before any write, so the cases below work from old values even where a step they read
    // has already been overwritten.
    const std::array<int, 16> snap = Snapshot(t);
    const int first = snap[0];
    PushUndo(t, snap);
    DropMoveCopy();
    const int from = Shared().SeqFunFrom, to = Shared().SeqFunTo;
    const int base = 16 * t;
    switch (code) {
    case 0:
        // Copy takes all 16 steps whatever the range is; Paste then writes only the steps in the
        // range, each to its own position.
        for (size_t i = 0; i < 16; ++i)
            copiedSteps_[i] = snap[i];
        break;
    case 1:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, int(copiedSteps_[size_t(s)]));
        break;
    case 2:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, snap[size_t(15 - s)]);
        break;
    case 3:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, RampTop - snap[size_t(s)]);
        break;
    case 4:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, RandomIn(0, RampTop));
        break;
    case 5:
        // Doubling gives even values from 0 to 100, the same two units per semitone as in
        // ChordTable.
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, 2 * RandomIn(0, 50));
        break;
    case 6:
    case 7: {
        const int rise = code == 6 ? 1 : 2;
        // The ramp starts from the old value of the track's step 0, wherever the range begins, and
        // ends early rather than pass RampTop. With 10 in step 0 and the range 4..6, code 7 writes
        // 10, 12, 14.
        int v = first;
        for (int s = from; s <= to && v <= RampTop; ++s, v += rise)
            ChangeStep(base + s, v);
        break;
    }
    case AdjustUp:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, std::min(snap[size_t(s)] + 1, RampTop));
        break;
    case AdjustDown:
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, std::max(snap[size_t(s)] - 1, 0));
        break;
    default:
        break;
    }
    Changed();
}

void SequencerFunctions::ApplyChord(int chord)
{
    const int t = track_;
    PushUndo(t, Snapshot(t));
    DropMoveCopy();
    const std::array<int, 16> table = ChordTable(chord);
    // The table is read from the start of the range, so the chord's root falls on the first step
    // of the range.
    for (int s = Shared().SeqFunFrom; s <= Shared().SeqFunTo; ++s)
        ChangeStep(16 * t + s, table[size_t(s - Shared().SeqFunFrom)]);
    Changed();
}

void SequencerFunctions::ButUAction()
{
    if (!Shared().SeqFunUndo)
        Shared().SeqFunUndo.emplace();
    auto& list = *Shared().SeqFunUndo;
    if (list.empty())
        return;
    const SequencerState::UndoRecord record = list.back();
    const int t = std::clamp(int(record[0]), 0, 3);
    DropMoveCopy();
    // Restores all 16 steps of the recorded track, which need not be the chosen one or lie within
    // the present range. No new record is pushed, so repeated calls walk further back.
    for (int i = 0; i < 16; ++i)
        ChangeStep(16 * t + i, record[size_t(i) + 1]);
    list.pop_back();
    if (list.empty())
        butUEnabled_ = false;
    Changed();
}

void SequencerFunctions::SelectSteps(int track, int first, int last, bool on)
{
    if (EditViews::SequencerPanel* sq = views_->EditorSequencerPanel())
        sq->SelectSteps(track, first, last, on);
}

void SequencerFunctions::SelectTrack(int track)
{
    if (track < 0 || track > 3)
        return;
    // The move copy holds steps of the old track and must not be written to the new one.
    if (track != track_)
        DropMoveCopy();
    track_ = track;
    SelectSteps(-1, 0, 15, false);
    SelectSteps(track, Shared().SeqFunFrom, Shared().SeqFunTo, true);
}

// Unlike SelectTrack, this leaves the panel's selection as it is.
void SequencerFunctions::ChooseTrack(int track)
{
    if (track >= 0 && track <= 3)
        track_ = track;
}

bool SequencerFunctions::ChordClicked(int row)
{
    // Just one of the two lists keeps a chosen row, so a click in one clears the other's, even
    // when the row clicked is out of range.
    list2Index_ = -1;
    if (row >= 0 && row < int(ChordRows.size())) {
        list1Index_ = row;
        ApplyChord(row);
    }
    Changed();
    return false;
}

bool SequencerFunctions::FunctionClicked(int row)
{
    list1Index_ = -1;
    if (row >= 0 && row < int(FunctionRows.size())) {
        list2Index_ = row;
        ApplyFunction(row);
    }
    Changed();
    return false;
}

void SequencerFunctions::SetQSv(int index, int value)
{
    if (index < 0 || index > 1)
        return;
    value = std::clamp(value, RangeSliderMin[size_t(index)], RangeSliderMax[size_t(index)]);
    if (rangeSliderValue_[size_t(index)] == value)
        return;
    // Stored before the handler runs: the handlers of the two sliders can call each other, and the
    // equality test above ends that exchange.
    rangeSliderValue_[size_t(index)] = value;
    RangeSliderChanged(index);
}

void SequencerFunctions::SetQSm(int value)
{
    value = std::clamp(value, 0, moveSliderMax_);
    if (moveSliderValue_ == value)
        return;
    moveSliderValue_ = value;
    MoveSliderChanged();
}

void SequencerFunctions::RangeSliderChanged(int index)
{
    if (index == 0) {
        Shared().SeqFunFrom = rangeSliderValue_[0];
        // Pushes the end ahead of the start, within the slider's limits: with the range 2..6, a
        // start of 8 moves the end to 9. The nested call then finds 9 above 8 and pushes nothing
        // back.
        if (Shared().SeqFunFrom >= Shared().SeqFunTo)
            SetQSv(1, rangeSliderValue_[0] + 1);
    } else {
        Shared().SeqFunTo = rangeSliderValue_[1];
        if (Shared().SeqFunTo <= Shared().SeqFunFrom)
            SetQSv(0, rangeSliderValue_[1] - 1);
    }
    // Setting the move slider runs MoveSliderChanged, which would write steps; quiet_ holds that
    // back while the slider is only being reset.
    quiet_ = true;
    // The maximum is the length of the range, 5 for 2..6; moving by that much is a full turn and
    // gives the original order again.
    moveSliderMax_ = Shared().SeqFunTo - Shared().SeqFunFrom + 1;
    SetQSm(0);
    quiet_ = false;
    moveCopyTaken_ = false;
    rangeTexts_[0] = std::to_string(Shared().SeqFunFrom + 1);
    rangeTexts_[1] = std::to_string(Shared().SeqFunTo + 1);
    SelectTrack(track_);
    Changed();
}

void SequencerFunctions::DropMoveCopy()
{
    moveCopyTaken_ = false;
    quiet_ = true;
    SetQSm(0);
    quiet_ = false;
}

void SequencerFunctions::MoveSliderGotFocus()
{
    // The copy is taken once per move, from the chosen track as it stands: a move
    // never writes a stale copy (zeros, or another track's steps) over the range.
    if (moveCopyTaken_)
        return;
    const std::array<int, 16> snap = Snapshot(track_);
    for (int s = Shared().SeqFunFrom; s <= Shared().SeqFunTo && s < 16; ++s)
        msVal_[size_t(s)] = snap[size_t(s)];
    moveCopyTaken_ = true;
}

void SequencerFunctions::MoveSliderChanged()
{
    if (quiet_)
        return;
    MoveSliderGotFocus();
    const int m = moveSliderValue_;
    const int from = Shared().SeqFunFrom, to = Shared().SeqFunTo;
    const int base = 16 * track_;
    // Rotates the range towards its start by m. With the range 2..6 and m 2, steps 2..4 take the
    // old steps 4..6, then steps 5 and 6 take the old 2 and 3. Reading from the copy keeps
    // successive slider positions from adding up, and position 0 brings the original back.
    int next = from;
    for (int i = from; i <= to - m; ++i, ++next)
        ChangeStep(base + i, int(msVal_[size_t(i) + size_t(m)]));
    for (int s = next, k = from; s <= to; ++s, ++k)
        ChangeStep(base + s, int(msVal_[size_t(k)]));
}

void SequencerFunctions::ButDAction()
{
    if (surface_)
        surface_->CloseWindow();
    else
        EventClose();
}

void SequencerFunctions::EventActivate()
{
    // An end of 0 means the range was never set, as the sliders keep the end above the start; the
    // whole track is then taken.
    if (Shared().SeqFunTo == 0)
        Shared().SeqFunTo = 15;
    SetQSv(0, Shared().SeqFunFrom);
    SetQSv(1, Shared().SeqFunTo);
    // Steps may have changed elsewhere while the window was inactive.
    DropMoveCopy();
    // SetQSv returns early when a slider already holds its value, so the selection removed by
    // EventDeactivate has to be restored here.
    SelectTrack(track_);
    if (surface_)
        surface_->FocusWindow();
    activated_ = true;
    Changed();
}

void SequencerFunctions::EventDeactivate() { SelectSteps(-1, 0, 15, false); }

void SequencerFunctions::EventClose()
{
    SelectSteps(-1, 0, 15, false);
    // Undo does not outlast the window: the next use begins with an empty list.
    Shared().SeqFunUndo.reset();
    activated_ = false;
}

bool SequencerFunctions::EventKeyDown(const std::string& key) { return playKey_(key); }

void SequencerFunctions::Changed()
{
    if (surface_)
        surface_->ControlsChanged();
}
