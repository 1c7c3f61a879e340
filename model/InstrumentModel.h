#pragma once
#include "base/Bytes.h"
#include "model/ModelProfile.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct GlobalRoutines;
namespace ParameterTable {
struct ParamRow;
}
namespace ModelPaths {
struct Layout;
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

    virtual ~InstrumentModel() = default;

    // Model byte, files and folder, banks, program bytes and panel look.
    virtual const ModelProfile& Profile() const = 0;
    int Byte() const { return Profile().Byte; }

    // The initial-program file (a 5-byte header, then the packed program); none: no initial
    // program is made.
    virtual std::optional<Bytes> InitialProgramFile() const = 0;

    // NRPN numbers 0..116 of the program parameters, and which of them carry one.
    virtual const NrpnIndexes& Nrpns() const = 0;
    virtual bool PairsNrpn(int64_t number) const = 0;
    // The range of the global settings' NRPN numbers (empty when first > last).
    virtual int64_t GlobalNrpnFirst() const = 0;
    virtual int64_t GlobalNrpnLast() const = 0;
    // Where the send and receive paths find the model's switches, envelopes and sequencer
    // knobs; null for a model without a layout (nothing is sent or received).
    virtual const ModelPaths::Layout* Paths() const = 0;
    // The global settings' routines; null for a model without global settings.
    virtual const GlobalRoutines* Globals() const = 0;

    // The parameter table (ParameterTable::ParamCount rows).
    virtual const ParameterTable::ParamRow* ParameterRows() const = 0;
    // The program panel's rows 0..110 (111 rows), and the sequencer panel's eight knobs
    // (null: the panel's own table).
    virtual const ParameterTable::ParamRow* PanelRows() const = 0;
    virtual const ParameterTable::ParamRow* SequencerKnobs() const = 0;

    // The model of a received model byte as far as this one's family knows it.
    virtual std::optional<Member> FamilyMember(int modelByte) const = 0;
};
