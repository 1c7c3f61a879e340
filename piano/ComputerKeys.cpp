#include "piano/ComputerKeys.h"
#include "model/EditSession.h"
#include "midi/MIDI_Module.h"
#include "midi/PlayState.h"
#include <algorithm>

namespace ComputerKeys {
State& Of(EditSession& session) { return session.Part<State>(); }

std::function<void(EditSession&, const std::string&)> ShowStat;
std::function<void()> StartReleaseScan;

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
const MapEntry* entryOfChar(char c)
{
    for (const MapEntry& e : ComputerKeyboardNoteMap())
        if (e.character == c)
            return &e;
    return nullptr;
}

const MapEntry* entryOfCode(int code)
{
    for (const MapEntry& e : ComputerKeyboardNoteMap())
        if (e.keyCode == code && code >= 0)
            return &e;
    return nullptr;
}

bool validCode(int code) { return code >= 0 && code <= KeyCodeBound; }

int channel(EditSession& session) { return session.Channel() & 0x0F; }

// Octave or velocity key: one step per press, however long it is held.
bool stepControl(EditSession& session, const MapEntry& e)
{
    if (Of(session).NOTE_KEY[size_t(e.keyCode)])
        return false;
    Of(session).NOTE_KEY[size_t(e.keyCode)] = true;
    if (StartReleaseScan)
        StartReleaseScan();
    int& octave = PlayState::Of(session).octave;
    int& velocity = PlayState::Of(session).MIDIVolume;
    std::string text;
    switch (e.character) {
    case 'o':
        if (octave > 0)
            octave -= 12;
        break;
    case 'p':
        if (octave < 115)
            octave += 12;
        break;
    case 'u':
        if (velocity > 4)
            velocity -= 5;
        break;
    case 'i':
        if (velocity < 122)
            velocity += 5;
        break;
    }
    if (e.character == 'o' || e.character == 'p')
        text = "Octave " + std::to_string(octave / 12 - 2);
    else
        text = "Note Velocity: " + std::to_string(velocity);
    if (ShowStat)
        ShowStat(session, text);
    return true;
}
}

bool PlayNoteON(EditSession& session, const std::string& key)
{
    if (key.empty())
        return false;
    const char c = key[0];
    if (c == ' ') {
        PlayState::Set_Silence(session.Out());
        return true;
    }
    const MapEntry* e = entryOfChar(c);
    if (!e)
        return false;
    if (e->semitone >= 0) {
        if (!Of(session).NOTE_KEY[size_t(e->keyCode)])
            Play_Key_Note_On(session, e->semitone, e->keyCode);
        return true;
    }
    return stepControl(session, *e);
}

void Play_Key_Note_On(EditSession& session, int semitone, int keyCode)
{
    const int note = std::min(semitone + PlayState::Of(session).octave, 127);
    session.Out().SendCC(0x90 + channel(session), note, PlayState::Of(session).MIDIVolume);
    if (validCode(keyCode)) {
        Of(session).NOTE_KEY[size_t(keyCode)] = true;
        Of(session).NoteOfKey[size_t(keyCode)] = note;
    }
    if (StartReleaseScan)
        StartReleaseScan();
}

void PlayNoteOff(EditSession& session, int keyCode)
{
    if (!validCode(keyCode))
        return;
    const bool wasFlagged = Of(session).NOTE_KEY[size_t(keyCode)];
    Of(session).NOTE_KEY[size_t(keyCode)] = false;
    const MapEntry* e = entryOfCode(keyCode);
    if (wasFlagged && e && e->semitone >= 0)
        Play_Key_Note_Off(session, e->semitone, keyCode);
}

void Play_Key_Note_Off(EditSession& session, int semitone, int keyCode)
{
    // The note the key started; a key never played falls back to the current octave.
    int note = std::min(semitone + PlayState::Of(session).octave, 127);
    if (validCode(keyCode) && Of(session).NoteOfKey[size_t(keyCode)] >= 0)
        note = Of(session).NoteOfKey[size_t(keyCode)];
    if (validCode(keyCode))
        Of(session).NoteOfKey[size_t(keyCode)] = -1;
    session.Out().SendCC(0x80 + channel(session), note, PlayState::Of(session).MIDIVolume);
}

bool IsFlagged(EditSession& session, int keyCode) { return validCode(keyCode) && Of(session).NOTE_KEY[size_t(keyCode)]; }
}
