#pragma once
#include "model/ModelProfile.h"
#include <array>

// The parameter indexes where the models' send and receive paths differ. Each model object
// hands out its layout (InstrumentModel::Paths); the paths themselves are shared.
namespace ModelPaths {

struct DestinationMenu {
    int CaptionKind; // the calling control's caption kind
    int MenuFlag;    // the destination menu's flag: chooses its last entries
};

struct Layout {
    ModelId Model;
    // Envelopes: filter 25..31, amplifier 33..39, the third at Env3First..Env3First + 6
    // (amount, velocity, delay, then the drawn attack, decay, sustain, release).
    int Env3First;
    // The sequencer panel's knobs 4, 5 and 6.
    int Tempo, ClockDivide, Trigger;
    // Arpeggiator and sequencer switches (the latter is knob 7); they exclude each other.
    int Arpeggiator, Sequencer;
    // Destinations of tracks 1..4 (knobs 0..3).
    int FirstDestination;
    // The note control the note picker opens under.
    int NoteControl;
    // Last index the send path sets on the program panel.
    int PanelLast;
    // Caption kinds that open the destination menu.
    std::array<DestinationMenu, 3> DestinationMenus;
    // Index 999 (no parameter) still sends its NRPN.
    bool SendsWithoutParameter;
    // NRPN numbers of the two switches (the same on every model).
    int ArpeggiatorNrpn = 100, SequencerNrpn = 101;
};

// One of the three envelopes' seven parameters.
inline bool IsEnvelopeIndex(const Layout& l, int index)
{
    return (index >= 25 && index <= 31) || (index >= 33 && index <= 39)
        || (index >= l.Env3First && index <= l.Env3First + 6);
}
// First drawn stage (attack) of the third envelope.
inline int Env3Attack(const Layout& l) { return l.Env3First + 3; }
}
