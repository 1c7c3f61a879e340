#include "piano/VPiano.h"
#include "model/EditSession.h"
#include "midi/MidiSetup.h"
#include "model/ValueCaptions.h"
#include "midi/PlayState.h"
#include "piano/ComputerKeys.h"

int VPiano::Channel() const { return session_->Channel() & 0x0F; }

VPiano::VPiano(EditSession& session, ComputerKeys::ShowStatus showStat) : session_(&session), showStat_(std::move(showStat))
{
    Keyboard.GlideOnDrag = true;
    Keyboard.KeyPressed = [this](int key) { GrandPKeyOn(key); };
    Keyboard.KeyReleased = [this](int key) { GrandPKeyOff(key); };
    BendWheel.CntType = ParameterP::PitchWheel;
    ModWheel.CntType = ParameterP::ModulationWheel;
    ModWheel.ValueChanged = [this] { ModC11ValueChanged(); };
    BendWheel.ValueChanged = [this] { WheelC11ValueChanged(); };
}

VPiano::Places VPiano::ResizeMe(int windowWidth)
{
    Places p{};
    p.GrandPWidth = windowWidth - 146;
    const int right = 70 + p.GrandPWidth;
    p.CTransLeft = right + 50;
    p.LabelsLeft = right + 6;
    p.SlidLeft = right + 54;
    return p;
}

void VPiano::EventOpen()
{
    Transpose = 36;
    OctaveText = " Oct + " + std::to_string(Transpose / 12);
    session_->Playing().PianoOpened = 1;
    NotifyChanged();
}

void VPiano::EventActivate()
{
    VelocityText = "Vel." + std::to_string(session_->Playing().MIDIVolume);
    ChannelText = "Chn. " + std::to_string(session_->Channel() + 1);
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
    const int note = key + Transpose;
    if (note > 127)
        return;
    FirePiano(note, session_->Playing().MIDIVolume);
    StatusText = "Play Chn: " + std::to_string(session_->Channel() + 1) + " Key: " + ValueCaptions::KeyListCol(note)
           + " Vel: " + std::to_string(session_->Playing().MIDIVolume);
    NotifyChanged();
}

void VPiano::GrandPKeyOff(int key)
{
    const int note = key + Transpose;
    if (note <= 127)
        session_->Out().SendCC(0x80 + Channel(), note, 0);
}

void VPiano::ModC11ValueChanged()
{
    const int v = ModWheel.Value;
    StatusText = "Modul: " + std::to_string(v);
    NotifyChanged();
    session_->Out().SendCC(0xB0 + Channel(), 1, v);
}

void VPiano::WheelC11ValueChanged()
{
    const int v = BendWheel.Value;
    StatusText = "Pitch: " + std::to_string(v);
    NotifyChanged();
    session_->Out().SendCC(0xE0 + Channel(), 0, v);
}

void VPiano::WheelC11MouseUp()
{
    BendWheel.SetValue(64);
    session_->Out().SendCC(0xE0 + Channel(), 0, 64);
}

void VPiano::LabelMouseUp(AdjMode mode)
{
    Adjusting = AdjNone;
    switch (mode) {
    case AdjChannel: AdjustSlider = {0, 15, session_->Channel(), true}; break;
    case AdjVelocity: AdjustSlider = {0, 127, session_->Playing().MIDIVolume, true}; break;
    case AdjOctave: AdjustSlider = {0, 6, Transpose / 12, true}; break;
    default: return;
    }
    Adjusting = mode;
    NotifyChanged();
}

void VPiano::SlidValueChanged(int value)
{
    AdjustSlider.Value = value;
    switch (Adjusting) {
    case AdjChannel:
        session_->SetChannel(value);
        ChannelText = "Chn. " + std::to_string(value + 1);
        break;
    case AdjVelocity:
        session_->Playing().MIDIVolume = value;
        VelocityText = "Vel." + std::to_string(value);
        break;
    case AdjOctave:
        Transpose = value * 12;
        OctaveText = " Oct + " + std::to_string(Transpose / 12);
        break;
    default: return;
    }
    NotifyChanged();
}

void VPiano::SlidMouseExit()
{
    AdjustSlider.Visible = false;
    NotifyChanged();
}

void VPiano::NoteON(int note)
{
    const int key = note - Transpose;
    if (key >= 0 && key <= 127)
        Keyboard.PaintKeyDN(key, true);
}

void VPiano::NoteOFF(int note)
{
    const int key = note - Transpose;
    if (key >= 0 && key <= 127)
        Keyboard.PaintKeyUP(key, true);
}
