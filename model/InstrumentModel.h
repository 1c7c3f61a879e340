#pragma once
#include "base/Bytes.h"
#include "model/ModelProfile.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class EditSession;
struct GlobalRoutines;
namespace ParameterTable {
struct ParamRow;
}
namespace EditViews {
class Panels;
}
namespace InstrumentGlobals {
struct WindowLayout;
}

// Everything that differs between the instruments the editor can serve. The session holds
// one; the editor asks it instead of comparing model bytes. One implementation per model
// lives in models/.
class InstrumentModel {
public:
    // Parameter index by NRPN number (0..300); numbers no parameter carries read 0.
    using NrpnIndexes = std::array<int64_t, 301>;
    // What the editor shows of a model that answers: its name, and whether its device
    // inquiry reply gives the main software version low part first.
    struct Member {
        std::string Name;
        bool VersionLowFirst;
    };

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

    virtual ~InstrumentModel() = default;

    // Model byte, files and folder, banks, program bytes and panel look.
    virtual const ModelProfile& Profile() const = 0;
    int Byte() const { return Profile().Byte; }

    // The initial-program file (a 5-byte header, then the packed program); none: no initial
    // program is made.
    virtual std::optional<Bytes> InitialProgramFile() const = 0;
    // The factory banks, in the all-banks file format (empty: the model has none).
    virtual const Bytes& FactoryBanks() const = 0;

    // NRPN numbers 0..116 of the program parameters, and which of them carry one.
    virtual const NrpnIndexes& Nrpns() const = 0;
    virtual bool PairsNrpn(int64_t number) const = 0;
    // The range of the global settings' NRPN numbers (empty when first > last).
    virtual int64_t GlobalNrpnFirst() const = 0;
    virtual int64_t GlobalNrpnLast() const = 0;
    // Where the send and receive paths find the model's switches, envelopes and sequencer
    // knobs; null for a model without a layout (nothing is sent or received).
    virtual const Layout* Paths() const = 0;
    // The global settings' routines; null for a model without global settings.
    virtual const GlobalRoutines* Globals() const = 0;
    // The global settings window's layout; null for a model without one.
    virtual const InstrumentGlobals::WindowLayout* GlobalsWindow() const = 0;

    // The parameter table (ParameterTable::ParamCount rows; built once, the rows outlive the object).
    virtual const ParameterTable::ParamRow* ParameterRows() const = 0;
    // The program panel's rows 0..110 (111 rows), and the sequencer panel's eight knobs
    // (null: the panel's own table).
    virtual const ParameterTable::ParamRow* PanelRows() const = 0;
    virtual const ParameterTable::ParamRow* SequencerKnobs() const = 0;

    // The model of a received model byte as far as this one's family knows it.
    virtual std::optional<Member> FamilyMember(int modelByte) const = 0;

    // ---- The parameter paths; a model without a layout does nothing ----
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
    // The same on the panels the session's windows registered (EditSession::Panels).
    virtual void ShowOnPanels(const EditSession& session, int index, int value, int origin) const = 0;
};
