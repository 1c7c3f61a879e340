/*
 * Changes a range of steps on one sequencer track in a single action: chords, fills, copy and
 * paste, ramps and a rotating move. The list actions first save the track as an undo record and
 * drop the move's copy, then write through ChangeStep, which limits each value and hands it to the
 * sequencer panel. The chosen track, the range and the undo list live in shared(); closing clears
 * the undo list. The range controls adjust each other through their change handlers, and GN keeps
 * a reset of the move control from writing steps.
 */
#include "sequencer/SeqFun.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/EditorViews.h"
#include "model/TQ_Program.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/SeqShared.h"

#include <algorithm>
#include <random>
#include <vector>

std::function<bool(const std::string&)> SeqFun::PlayNoteON;

// A row's position picks the entry of chordOffsets, so both lists must keep the same order and
// length.
const std::array<const char*, 9> SeqFun::ChordRows{"Basic",   "Major",   "Minor",       "Major(2)",   "Minor(2)",
                                                   "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};
// A row's position is the code ApplyFunction switches on, so moving a row changes what it does.
const std::array<const char*, 9> SeqFun::FunctionRows{"Copy",        "Paste",   "Reverse", "Invert", "Randomize",
                                                      "Randomize Q", "Step Up", "Step Q",  " "};

namespace {
// Semitone offsets of each chord, root first.
const std::vector<std::vector<int>> chordOffsets{
    {0, 4}, {0, 4, 7}, {0, 3, 7}, {0, 7, 12, 16, 19}, {0, 7, 12, 15, 19},
    {0, 4, 7, 10}, {0, 3, 7, 10}, {0, 7, 10, 12, 16, 19}, {0, 7, 10, 12, 15, 19},
};

int randomIn(int low, int high)
{
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(generator);
}

SeqPanel* mainPanel()
{
    return dynamic_cast<SeqPanel*>(EditorViews::Required().EditorSQ());
}
}

// Repeats the chord over 16 steps at two values per semitone: row 1, with offsets 0, 4 and 7,
// gives 0, 8, 14, 0, 8, 14 and so on. An unknown row gives zeros.
std::array<int, 16> SeqFun::ChordTable(int chord)
{
    std::array<int, 16> table{};
    if (chord < 0 || chord >= int(chordOffsets.size()))
        return table;
    const auto& offsets = chordOffsets[size_t(chord)];
    for (size_t p = 0; p < 16; ++p)
        table[p] = 2 * offsets[p % offsets.size()];
    return table;
}

std::array<int, 16> SeqFun::snapshot(int track) const
{
    std::array<int, 16> values{};
    const auto& edit = session_->EditProgram();
    if (!edit || !edit->Data || edit->Data->size() < 184 || track < 0 || track > 3)
        return values;
    for (int s = 0; s < 16; ++s)
        values[size_t(s)] = (*edit->Data)[size_t(120 + 16 * track + s)];
    return values;
}

// Byte 0 holds the track and bytes 1 to 16 its values, so undo restores the track that was changed
// even when another is chosen by then.
void SeqFun::pushUndo(int track, const std::array<int, 16>& values)
{
    if (!shared().SeqFunUndo)
        shared().SeqFunUndo.emplace();
    SeqShared::UndoRecord record{};
    record[0] = uint8_t(track);
    for (size_t i = 0; i < 16; ++i)
        record[i + 1] = uint8_t(values[i]);
    shared().SeqFunUndo->push_back(record);
    ButUEnabled = true;
}

// The index runs through all four tracks: track 2, step 3 is 35, limited by sp_max[155]. Callers
// may pass values out of range, such as a negative one from Invert, which ends at 0.
void SeqFun::ChangeStep(int index, int value)
{
    if (index < 0 || index > 63)
        return;
    value = std::min(value, RunState::Of(*session_).sp_max[size_t(index + 120)]);
    value = std::max(value, 0);
    if (auto* sq = EditorViews::Required().EditorSQ())
        sq->Seq_SetValue(index, value, true, true);
}

void SeqFun::ApplyFunction(int code)
{
    const int t = shared().SeqFunSeq;
    // Functions that work from the track's values read this copy, not the live steps, so a step
    // already written cannot feed a later one.
    const std::array<int, 16> snap = snapshot(t);
    const int first = snap[0];
    pushUndo(t, snap);
    dropMoveCopy();
    const int from = shared().SeqFunFrom, to = shared().SeqFunTo;
    const int base = 16 * t;
    switch (code) {
    case 0:
        for (size_t i = 0; i < 16; ++i)
            CopyST[i] = snap[i];
        break;
    case 1:
        // Each value goes back to the step number it was copied from; only the track can differ.
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, int(CopyST[size_t(s)]));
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
            ChangeStep(base + s, randomIn(0, RampTop));
        break;
    case 5:
        // Gives even values from 0 to 100, which at ChordTable's two values per semitone are whole
        // semitones from 0 to 50.
        for (int s = from; s <= to; ++s)
            ChangeStep(base + s, 2 * randomIn(0, 50));
        break;
    case 6:
    case 7: {
        const int rise = code == 6 ? 1 : 2;
        int v = first;
        // The ramp starts from step 0's value, so 10 with a rise of 2 runs 10, 12, 14. Past
        // RampTop it stops and leaves the rest of the range as it was.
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
    changed();
}

void SeqFun::ApplyChord(int chord)
{
    const int t = shared().SeqFunSeq;
    pushUndo(t, snapshot(t));
    dropMoveCopy();
    const std::array<int, 16> table = ChordTable(chord);
    for (int s = shared().SeqFunFrom; s <= shared().SeqFunTo; ++s)
        ChangeStep(16 * t + s, table[size_t(s - shared().SeqFunFrom)]);
    changed();
}

void SeqFun::ButU_Action()
{
    if (!shared().SeqFunUndo)
        shared().SeqFunUndo.emplace();
    auto& list = *shared().SeqFunUndo;
    if (list.empty())
        return;
    // Undo writes back all 16 steps, whatever range is chosen now, and pushes no record of its
    // own.
    const SeqShared::UndoRecord record = list.back();
    const int t = std::clamp(int(record[0]), 0, 3);
    dropMoveCopy();
    for (int i = 0; i < 16; ++i)
        ChangeStep(16 * t + i, record[size_t(i + 1)]);
    list.pop_back();
    if (list.empty())
        ButUEnabled = false;
    changed();
}

void SeqFun::selectSteps(int track, int first, int last, bool on)
{
    if (SeqPanel* sq = mainPanel())
        sq->SelectSteps(track, first, last, on);
}

void SeqFun::SeqNu_Click(int track)
{
    if (track < 0 || track > 3)
        return;
    // The held copy belongs to the old track; a move made with it would write those steps over the
    // new one.
    if (track != shared().SeqFunSeq)
        dropMoveCopy();
    shared().SeqFunSeq = track;
    selectSteps(-1, 0, 15, false);
    selectSteps(track, shared().SeqFunFrom, shared().SeqFunTo, true);
}

bool SeqFun::List1_CellClick(int row)
{
    List2Index = -1;
    if (row >= 0 && row < int(ChordRows.size())) {
        List1Index = row;
        ApplyChord(row);
    }
    changed();
    return false;
}

bool SeqFun::List2_CellClick(int row)
{
    List1Index = -1;
    if (row >= 0 && row < int(FunctionRows.size())) {
        List2Index = row;
        ApplyFunction(row);
    }
    changed();
    return false;
}

void SeqFun::Set_qSv(int index, int value)
{
    if (index < 0 || index > 1)
        return;
    value = std::clamp(value, qSvMin[size_t(index)], qSvMax[size_t(index)]);
    if (qSvValue[size_t(index)] == value)
        return;
    qSvValue[size_t(index)] = value;
    qSv_ValueChanged(index);
}

void SeqFun::Set_qSM(int value)
{
    value = std::clamp(value, 0, qSMMax);
    if (qSMValue == value)
        return;
    qSMValue = value;
    qSM_ValueChanged();
}

void SeqFun::qSv_ValueChanged(int index)
{
    if (index == 0) {
        shared().SeqFunFrom = qSvValue[0];
        // The other end is pushed along to keep start below end: start 5 with end 3 asks for end
        // 6. The nested call updates the shared range before this one goes on.
        if (shared().SeqFunFrom >= shared().SeqFunTo)
            Set_qSv(1, qSvValue[0] + 1);
    } else {
        shared().SeqFunTo = qSvValue[1];
        if (shared().SeqFunTo <= shared().SeqFunFrom)
            Set_qSv(0, qSvValue[1] - 1);
    }
    GN = true;
    // A range of 4 steps allows moves 0 to 4, and 4 brings the steps back to where they began.
    qSMMax = shared().SeqFunTo - shared().SeqFunFrom + 1;
    Set_qSM(0);
    GN = false;
    moveCopyTaken_ = false;
    QspText[0] = std::to_string(shared().SeqFunFrom + 1);
    QspText[1] = std::to_string(shared().SeqFunTo + 1);
    SeqNu_Click(shared().SeqFunSeq);
    changed();
}

void SeqFun::dropMoveCopy()
{
    moveCopyTaken_ = false;
    GN = true;
    Set_qSM(0);
    GN = false;
}

void SeqFun::qSM_GotFocus()
{
    // The copy is taken once per move, from the chosen track as it stands: a move
    // never writes a stale copy (zeros, or another track's steps) over the range.
    if (moveCopyTaken_)
        return;
    const std::array<int, 16> snap = snapshot(shared().SeqFunSeq);
    for (int s = shared().SeqFunFrom; s <= shared().SeqFunTo && s < 16; ++s)
        msVal[size_t(s)] = snap[size_t(s)];
    moveCopyTaken_ = true;
}

void SeqFun::qSM_ValueChanged()
{
    if (GN)
        return;
    qSM_GotFocus();
    const int m = qSMValue;
    const int from = shared().SeqFunFrom, to = shared().SeqFunTo;
    const int base = 16 * shared().SeqFunSeq;
    int next = from;
    // Rotates the range to the left, working from the untouched copy so that moves do not add up.
    // For steps 4 to 7 and m = 1, steps 4 to 6 take copies 5 to 7, and the second loop gives step
    // 7 copy 4.
    for (int i = from; i <= to - m; ++i, ++next)
        ChangeStep(base + i, int(msVal[size_t(i + m)]));
    for (int s = next, k = from; s <= to; ++s, ++k)
        ChangeStep(base + s, int(msVal[size_t(k)]));
}

void SeqFun::ButD_Action()
{
    if (surface_)
        surface_->CloseWindow();
    else
        Event_Close();
}

void SeqFun::Event_Activate()
{
    // An end of 0 counts as not yet set and becomes the whole track.
    if (shared().SeqFunTo == 0)
        shared().SeqFunTo = 15;
    Set_qSv(0, shared().SeqFunFrom);
    Set_qSv(1, shared().SeqFunTo);
    // Steps may have changed elsewhere while the window was inactive.
    dropMoveCopy();
    // Set_qSv does nothing when the values are unchanged, so the highlight that Event_Deactivate
    // cleared is put back here.
    SeqNu_Click(shared().SeqFunSeq);
    if (surface_)
        surface_->FocusWindow();
    shared().SeqFun_Win = 1;
    changed();
}

void SeqFun::Event_Deactivate() { selectSteps(-1, 0, 15, false); }

void SeqFun::Event_Close()
{
    selectSteps(-1, 0, 15, false);
    shared().SeqFunUndo.reset();
    shared().SeqFun_Win = 0;
}

bool SeqFun::Event_KeyDown(const std::string& key) { return PlayNoteON ? PlayNoteON(key) : false; }

void SeqFun::changed()
{
    if (surface_)
        surface_->ControlsChanged();
}
