#pragma once
#include "base/Bytes.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ParameterTable {
struct ParamRow;
}

// How a model's programs read: its initial program, its parameter table and NRPN numbers, and
// which models' dumps its family takes.
class ProgramDumps {
public:
    // Parameter index by NRPN number (0..300); numbers no parameter carries read 0.
    using NrpnIndexes = std::array<int64_t, 301>;
    // What the editor shows of a model that answers: its name, and whether its device
    // inquiry reply gives the main software version low part first.
    struct Member {
        std::string Name;
        bool VersionLowFirst;
    };

    virtual ~ProgramDumps() = default;
    // The initial-program file (a 5-byte header, then the packed program); none: no initial
    // program is made.
    virtual std::optional<Bytes> InitialProgramFile() const = 0;
    // NRPN numbers 0..116 of the program parameters, and which of them carry one.
    virtual const NrpnIndexes& Nrpns() const = 0;
    virtual bool PairsNrpn(int64_t number) const = 0;
    // The parameter table (ParameterTable::ParamCount rows; built once, the rows outlive the object).
    virtual const ParameterTable::ParamRow* ParameterRows() const = 0;
    // The model of a received model byte as far as this one's family knows it.
    virtual std::optional<Member> FamilyMember(int modelByte) const = 0;
};
