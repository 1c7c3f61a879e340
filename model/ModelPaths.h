#pragma once
#include <array>

class EditSession;
namespace EditViews {
class Panels;
}

// A model's parameter paths: an edit on screen sent out, a received change stored, a stored
// byte shown on the panels. A model without a layout does nothing.
class ModelPaths {
public:
    // A caption kind that opens the destination menu, and the menu's flag (chooses its last entries).
    struct DestinationMenu {
        int CaptionKind;
        int MenuFlag;
    };
    // The parameter indexes where the models' send, receive and show paths differ.
    struct Layout {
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
        // A received switch turns the other one off.
        bool ReceivedSwitchesExclude;
        // NRPN numbers of the two switches (the same on every model).
        int ArpeggiatorNrpn = 100, SequencerNrpn = 101;

        // One of the three envelopes' seven parameters.
        bool IsEnvelopeIndex(int index) const
        {
            return (index >= 25 && index <= 31) || (index >= 33 && index <= 39) || (index >= Env3First && index <= Env3First + 6);
        }
        // First drawn stage (attack) of the third envelope.
        int Env3Attack() const { return Env3First + 3; }
    };

    virtual ~ModelPaths() = default;
    // Where the send and receive paths find the model's switches, envelopes and sequencer
    // knobs; null for a model without a layout (nothing is sent or received).
    virtual const Layout* Paths() const = 0;
    // An edit on screen (EditSession::EditRequested): source 99 asks for the value menu, any
    // other source is a change; stored, announced and sent as NRPN unless sending is off.
    virtual void Edit(EditSession& session, int source, int index, int captionKind, int nrpn, int value, bool flag) const = 0;
    // A parameter change received from the instrument (EditSession::ParameterReceived):
    // stored and announced, never sent back.
    virtual void ReceiveParameter(EditSession& session, long long index, long long value) const = 0;
    // Shows a stored edit-program byte on the panels, as the session announces it
    // (EditSession::ParameterChanged): a change from the panel on every panel that shows it,
    // a change from the instrument on the main panels (the sequencer switch on the track
    // pop-up too where the pop-up has it).
    virtual void ShowParameter(const EditSession& session, const EditViews::Panels& panels, int index, int value, int origin) const = 0;
};
