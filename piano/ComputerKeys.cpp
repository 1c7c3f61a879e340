/*
 * Turns key presses into notes, octave and velocity steps or silence, and key releases into
 * note-offs. A press enters at PlayNoteON, which finds the character in the fixed map; a release
 * enters at PlayNoteOff, which finds the key code. Between them the playing state holds, per key
 * code, a down flag and the note that was started, so a release can end the right note after an
 * octave change.
 */
#include "piano/ComputerKeys.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/InstrumentOut.h"
#include "midi/MidiSetup.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace ComputerKeys {

const std::array<MapEntry, 17>& ComputerKeyboardNoteMap()
{
    static const std::array<MapEntry, 17> map{{
        {'z', 6, 0},   {'s', 1, 1},   {'x', 7, 2},   {'d', 2, 3},  {'c', 8, 4},   {'v', 9, 5},
        {'g', 5, 6},   {'b', 11, 7},  {'h', 4, 8},   {'n', 45, 9}, {'j', 38, 10}, {'m', 46, 11},
        {'o', 31, -1}, {'p', 35, -1}, {'u', 32, -1}, {'i', 34, -1}, {' ', -1, -1},
    }};
    return map;
}

namespace {
const MapEntry* EntryOfChar(char c)
{
    for (const MapEntry& e : ComputerKeyboardNoteMap())
        if (e.Character == c)
            return &e;
    return nullptr;
}

const MapEntry* EntryOfCode(int code)
{
    // Testing code >= 0 keeps -1 from matching the space bar's entry, which has no flag.
    for (const MapEntry& e : ComputerKeyboardNoteMap())
        if (e.KeyCode == code && code >= 0)
            return &e;
    return nullptr;
}

// The bound itself counts as a valid code, so the flag and note arrays need KeyCodeBound + 1
// entries.
bool ValidCode(int code) { return code >= 0 && code <= KeyCodeBound; }

// Keeping the low four bits holds the status byte within its message type: channel 16 becomes 0,
// so a note-on stays within 0x90 to 0x9F.
int ChannelOf(int channel) { return channel & 0x0F; }

// Octave or velocity key: one step per press, however long it is held.
bool StepControl(EditSession& session, const MapEntry& e, const ShowStatus& showStat)
{
    // The flag stops auto-repeat from stepping again. PlayNoteOff clears it on release and sends
    // no note-off, as these keys have no semitone.
    if (session.Playing().NoteKeyDown[size_t(e.KeyCode)])
        return false;
    session.Playing().NoteKeyDown[size_t(e.KeyCode)] = true;
    emit session.Requests().NoteKeysHeld();
    int& octave = session.Playing().Octave;
    int velocity = session.MidiLayer().NoteVelocity();
    std::string text;
    switch (e.Character) {
    case 'o':
        if (octave > 0)
            octave -= 12;
        break;
    case 'p':
        // The octave is counted in semitones: 108 still steps to 120, and 120 stays.
        if (octave < 115)
            octave += 12;
        break;
    case 'u':
        if (velocity > 4)
            velocity -= 5;
        break;
    case 'i':
        // With the matching test for "u", this keeps steps inside the MIDI range: 121 goes to 126
        // and 122 stays, while 5 goes down to 0 and 4 stays.
        if (velocity < 122)
            velocity += 5;
        break;
    }
    session.MidiLayer().SetNoteVelocity(velocity);
    // An offset of 60 shows as 60 / 12 - 2 = 3, and 0 shows as -2.
    if (e.Character == 'o' || e.Character == 'p')
        text = "Octave " + std::to_string(octave / 12 - 2);
    else
        text = "Note Velocity: " + std::to_string(velocity);
    showStat(session, text);
    return true;
}
}

bool PlayNoteON(EditSession& session, const std::string& key, const ShowStatus& showStat)
{
    if (key.empty())
        return false;
    const char c = key[0];
    // The space bar is handled before the map lookup because its key code of -1 must not index the
    // flag array.
    if (c == ' ') {
        PlayState::SetSilence(session.Out());
        return true;
    }
    const MapEntry* e = EntryOfChar(c);
    if (!e)
        return false;
    if (e->Semitone >= 0) {
        // A held note key repeats its press; the note is not struck again, but the key still
        // counts as used.
        if (!session.Playing().NoteKeyDown[size_t(e->KeyCode)])
            PlayKeyNoteOn(session, e->Semitone, e->KeyCode);
        return true;
    }
    return StepControl(session, *e, showStat);
}

void PlayKeyNoteOn(EditSession& session, int semitone, int keyCode)
{
    // At octave 120, semitone 7 gives 127 and semitones 8 to 11 are held at 127 too.
    const int note = std::min(semitone + session.Playing().Octave, 127);
    session.Out().SendCC(0x90 + ChannelOf(session.Channel()), note, session.MidiLayer().NoteVelocity());
    if (ValidCode(keyCode)) {
        session.Playing().NoteKeyDown[size_t(keyCode)] = true;
        session.Playing().NoteOfKey[size_t(keyCode)] = note;
    }
    emit session.Requests().NoteKeysHeld();
}

void PlayNoteOff(PlayingState& playing, InstrumentOut& out, int channel, int velocity, int keyCode)
{
    if (!ValidCode(keyCode))
        return;
    // The flag is read before it is cleared, so a second release of the same key sends nothing.
    const bool wasFlagged = playing.NoteKeyDown[size_t(keyCode)];
    playing.NoteKeyDown[size_t(keyCode)] = false;
    const MapEntry* e = EntryOfCode(keyCode);
    if (wasFlagged && e && e->Semitone >= 0)
        PlayKeyNoteOff(playing, out, channel, velocity, e->Semitone, keyCode);
}

void PlayKeyNoteOff(PlayingState& playing, InstrumentOut& out, int channel, int velocity, int semitone, int keyCode)
{
    // The note the key started; a key never played falls back to the current octave.
    int note = std::min(semitone + playing.Octave, 127);
    // A key that started note 60 still ends 60 after the octave moves up to 72; the current octave
    // would leave 60 sounding.
    if (ValidCode(keyCode) && playing.NoteOfKey[size_t(keyCode)] >= 0)
        note = playing.NoteOfKey[size_t(keyCode)];
    if (ValidCode(keyCode))
        playing.NoteOfKey[size_t(keyCode)] = -1;
    out.SendCC(0x80 + ChannelOf(channel), note, velocity);
}

bool IsFlagged(const PlayingState& playing, int keyCode) { return ValidCode(keyCode) && playing.NoteKeyDown[size_t(keyCode)]; }
}
