/*
 * Turns key presses, wheel moves and slider edits into MIDI messages sent through the session's
 * Out(), and keeps the texts the window shows. The keyboard works in key indexes: transpose_ is
 * added when a key is played and subtracted when a received note is lit. LabelMouseUp chooses what
 * the slider edits, and SlidValueChanged then writes to that target. Changes to texts or slider
 * are stored first and announced afterwards through NotifyChanged, so the listener reads the new
 * state.
 */
#include "piano/VPiano.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "midi/MidiSetup.h"
#include "model/ValueCaptions.h"
#include "midi/PlayState.h"
#include "piano/ComputerKeys.h"

// Kept to 0..15 because it is added to a status byte: a channel of 16 would turn a note-on, 0x90,
// into 0xA0, another message type.
int VPiano::Channel() const { return session_->Channel() & 0x0F; }

VPiano::VPiano(EditSession& session, ComputerKeys::ShowStatus showStat, PianoKeyboard& keyboard)
    : keyboard_(keyboard), modWheel_(PianoWheel::ModulationWheel, [this] { ModulationWheelChanged(); }),
      bendWheel_(PianoWheel::PitchWheel, [this] { PitchWheelChanged(); }), session_(&session), showStat_(std::move(showStat))
{
    keyboard_.SetGlideOnDrag(true);
    keyboard_.OnKeyPressed([this](int key) { GrandPKeyOn(key); });
    keyboard_.OnKeyReleased([this](int key) { GrandPKeyOff(key); });
}

VPiano::Places VPiano::ResizeMe(int windowWidth)
{
    Places p{};
    // A width of 900 gives a keyboard of 754 ending at 824, labels at 830, the transparency button
    // at 874 and the slider at 878.
    p.GrandPWidth = windowWidth - 146;
    const int right = 70 + p.GrandPWidth;
    p.CTransLeft = right + 50;
    p.LabelsLeft = right + 6;
    p.SlidLeft = right + 54;
    return p;
}

void VPiano::EventOpen()
{
    // Three octaves up: key 0 plays note 36 and the label reads " Oct + 3".
    transpose_ = 36;
    octaveText_ = " Oct + " + std::to_string(transpose_ / 12);
    NotifyChanged();
}

void VPiano::EventActivate()
{
    velocityText_ = "Vel." + std::to_string(session_->MidiLayer().NoteVelocity());
    channelText_ = "Chn. " + std::to_string(session_->Channel() + 1);
    NotifyChanged();
}

bool VPiano::EventKeyDown(const std::string& text) { return ComputerKeys::PlayNoteON(*session_, text, showStat_); }

void VPiano::FirePiano(int note, int velocity)
{
    if (note <= 127)
        session_->Out().SendCC(0x90 + Channel(), note, velocity);
}

void VPiano::GrandPKeyOn(int key)
{
    const int note = key + transpose_;
    // With a shift of 36, key 100 would be note 136, beyond MIDI's range, so neither the message
    // nor the status text changes.
    if (note > 127)
        return;
    FirePiano(note, session_->MidiLayer().NoteVelocity());
    statusText_ = "Play Chn: " + std::to_string(session_->Channel() + 1) + " Key: " + ValueCaptions::KeyListCol(note)
           + " Vel: " + std::to_string(session_->MidiLayer().NoteVelocity());
    NotifyChanged();
}

void VPiano::GrandPKeyOff(int key)
{
    const int note = key + transpose_;
    if (note <= 127)
        session_->Out().SendCC(0x80 + Channel(), note, 0);
}

void VPiano::ModulationWheelChanged()
{
    const int v = modWheel_.Value();
    statusText_ = "Modul: " + std::to_string(v);
    NotifyChanged();
    session_->Out().SendCC(0xB0 + Channel(), 1, v);
}

void VPiano::PitchWheelChanged()
{
    const int v = bendWheel_.Value();
    statusText_ = "Pitch: " + std::to_string(v);
    NotifyChanged();
    // The first data byte, the fine part of the bend, stays 0; the wheel's value is the coarse
    // part.
    session_->Out().SendCC(0xE0 + Channel(), 0, v);
}

void VPiano::PitchWheelReleased()
{
    // 64 is the middle of the bend range, so letting go brings the sound back to its normal pitch.
    bendWheel_.SetValue(64);
    session_->Out().SendCC(0xE0 + Channel(), 0, 64);
}

void VPiano::LabelMouseUp(AdjMode mode)
{
    // Cleared first, so an unknown mode leaves the slider without a target and SlidValueChanged
    // stops before writing anything.
    adjusting_ = AdjNone;
    switch (mode) {
    case AdjChannel: adjustSlider_ = {0, 15, session_->Channel(), true}; break;
    case AdjVelocity: adjustSlider_ = {0, 127, session_->MidiLayer().NoteVelocity(), true}; break;
    // Whole octaves: a shift of 36 puts the slider at 3, and its top value 6 stands for 72
    // semitones.
    case AdjOctave: adjustSlider_ = {0, 6, transpose_ / 12, true}; break;
    default: return;
    }
    adjusting_ = mode;
    NotifyChanged();
}

void VPiano::SlidValueChanged(int value)
{
    adjustSlider_.Value = value;
    switch (adjusting_) {
    case AdjChannel:
        session_->SetChannel(value);
        channelText_ = "Chn. " + std::to_string(value + 1);
        break;
    case AdjVelocity:
        session_->MidiLayer().SetNoteVelocity(value);
        velocityText_ = "Vel." + std::to_string(value);
        break;
    case AdjOctave:
        transpose_ = value * 12;
        octaveText_ = " Oct + " + std::to_string(transpose_ / 12);
        break;
    default: return;
    }
    NotifyChanged();
}

void VPiano::SlidMouseExit()
{
    // Only the visibility changes; adjusting_ keeps its mode until the next label is released.
    adjustSlider_.Visible = false;
    NotifyChanged();
}

void VPiano::NoteON(int note)
{
    // The reverse of GrandPKeyOn: with a shift of 36, note 60 lights key 24, and note 30 gives -6
    // and lights nothing.
    const int key = note - transpose_;
    if (key >= 0 && key <= 127)
        keyboard_.PaintKeyDN(key, true);
}

void VPiano::NoteOFF(int note)
{
    const int key = note - transpose_;
    if (key >= 0 && key <= 127)
        keyboard_.PaintKeyUP(key, true);
}
