#include "piano/VPiano.h"
#include "model/EditSession.h"
#include "midi/MidiSetup.h"
#include "model/ValueCaptions.h"
#include "midi/PlayState.h"
#include "piano/ComputerKeys.h"

int VPiano::Channel() const { return session_->Channel() & 0x0F; }

VPiano::VPiano(EditSession& session, ComputerKeys::ShowStatus showStat) : session_(&session), showStat_(std::move(showStat))
{
    GrandP.DragMe = true;
    GrandP.Key_ON = [this](int key) { GrandPKeyOn(key); };
    GrandP.Key_OFF = [this](int key) { GrandPKeyOff(key); };
    WheelC11.CntType = ParameterP::PitchWheel;
    ModC11.CntType = ParameterP::ModulationWheel;
    ModC11.ValueChanged = [this] { ModC11ValueChanged(); };
    WheelC11.ValueChanged = [this] { WheelC11ValueChanged(); };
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
    Transp = 36;
    LabOct = " Oct + " + std::to_string(Transp / 12);
    PlayState::Of(*session_).PianoOpened = 1;
    changed();
}

void VPiano::EventActivate()
{
    LabVol = "Vel." + std::to_string(PlayState::Of(*session_).MIDIVolume);
    MIDIbox = "Chn. " + std::to_string(session_->Channel() + 1);
    changed();
}

bool VPiano::EventKeyDown(const std::string& text) { return ComputerKeys::PlayNoteON(*session_, text, showStat_); }

void VPiano::FirePiano(int note, int velocity)
{
    if (note <= 127)
        session_->Out().SendCC(0x90 + Channel(), note, velocity);
}

void VPiano::GrandPKeyOn(int key)
{
    const int note = key + Transp;
    if (note > 127)
        return;
    FirePiano(note, PlayState::Of(*session_).MIDIVolume);
    Stat = "Play Chn: " + std::to_string(session_->Channel() + 1) + " Key: " + ValueCaptions::KeyListCol(note)
           + " Vel: " + std::to_string(PlayState::Of(*session_).MIDIVolume);
    changed();
}

void VPiano::GrandPKeyOff(int key)
{
    const int note = key + Transp;
    if (note <= 127)
        session_->Out().SendCC(0x80 + Channel(), note, 0);
}

void VPiano::ModC11ValueChanged()
{
    const int v = ModC11.Value;
    Stat = "Modul: " + std::to_string(v);
    changed();
    session_->Out().SendCC(0xB0 + Channel(), 1, v);
}

void VPiano::WheelC11ValueChanged()
{
    const int v = WheelC11.Value;
    Stat = "Pitch: " + std::to_string(v);
    changed();
    session_->Out().SendCC(0xE0 + Channel(), 0, v);
}

void VPiano::WheelC11MouseUp()
{
    WheelC11.SetValue(64);
    session_->Out().SendCC(0xE0 + Channel(), 0, 64);
}

void VPiano::LabelMouseUp(AdjMode mode)
{
    Adj = AdjNone;
    switch (mode) {
    case AdjChannel: Slid = {0, 15, session_->Channel(), true}; break;
    case AdjVelocity: Slid = {0, 127, PlayState::Of(*session_).MIDIVolume, true}; break;
    case AdjOctave: Slid = {0, 6, Transp / 12, true}; break;
    default: return;
    }
    Adj = mode;
    changed();
}

void VPiano::SlidValueChanged(int value)
{
    Slid.Value = value;
    switch (Adj) {
    case AdjChannel:
        session_->SetChannel(value);
        MIDIbox = "Chn. " + std::to_string(value + 1);
        break;
    case AdjVelocity:
        PlayState::Of(*session_).MIDIVolume = value;
        LabVol = "Vel." + std::to_string(value);
        break;
    case AdjOctave:
        Transp = value * 12;
        LabOct = " Oct + " + std::to_string(Transp / 12);
        break;
    default: return;
    }
    changed();
}

void VPiano::SlidMouseExit()
{
    Slid.Visible = false;
    changed();
}

void VPiano::NoteON(int note)
{
    const int key = note - Transp;
    if (key >= 0 && key <= 127)
        GrandP.PaintKeyDN(key, true);
}

void VPiano::NoteOFF(int note)
{
    const int key = note - Transp;
    if (key >= 0 && key <= 127)
        GrandP.PaintKeyUP(key, true);
}
