#pragma once
#include "base/Bytes.h"
#include "model/EditSession.h"
#include <array>
#include <span>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The parameter table: one descriptor per parameter index (the byte offset of
// the parameter in the 256 data bytes of a program), the 24 group names, and
// the start-up construction of the parameter controls from them.
namespace ParameterTable {

inline constexpr int ParamCount = 200; // descriptors 0..199

// How a descriptor is defined at start-up.
enum class RowKind : uint8_t {
    None,   // no row: keeps the defaults of a new descriptor
    Full,   // a panel control (ParameterControl::InitializeMe)
    Value   // a value-only row: sequencer steps and name characters (ParameterControl::InitializePAR)
};

// Plain-data form of one descriptor row, field for field the arguments of the
// control's initialisers plus the NRPN number.
struct ParamRow {
    int Index = 0;
    RowKind Kind = RowKind::None;
    std::string Caption;
    // Rectangle on the front-panel picture at scale 1. Top is the top as
    // given: the control stands 16 pixels higher (InitializeMe subtracts 16).
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Min = 0, Max = 0;
    int CntType = 0;  // 3 knob, 0 pop-up list, 1 switch, 101 LED toggle, -1 no control
    int Param = 0;    // caption kind: chooses the value text and the value menu
    int LabWidth = 0;
    int Group = 0;    // index into GrpName; 16..19 sequencer tracks, 100 name characters
    int Nrpn = 0;     // NRPN number on the wire (0 for rows without one)

    // Top at which the control stands.
    int StandingTop() const { return Kind == RowKind::Full ? Top - 16 : Top; }
};

// A panel row as the row tables write it, field for field.
struct RowLiteral {
    int Index;
    const char* Caption;
    int Left, Top, Width, Height, Min, Max, CntType, Param, LabWidth, Group, Nrpn;
};
// The panel control's row (Kind Full) of a literal.
ParamRow FullRow(const RowLiteral& r);

// Group names: entries 0..23 named, 24..30 empty.
extern const std::array<std::string, 31> GrpName;

// The 200 rows of a model, built by its model object (rows 0..110 from the panel rows it
// gives; none given: they stay undefined). Rows 120..199 are the sequencer steps and name
// characters of every model.
std::array<ParamRow, ParamCount> Build(const ModelProfile& model, std::span<const RowLiteral> panelRows = {});

// The session's 200 parameter controls (EditSession::Controls, entry 200 stays empty), blank:
// made before whatever shows or edits them, defined by BuildControls. Those made already stay.
void MakeControls(ParameterControls& controls);
// Builds the group names and defines the 200 parameter controls (made first where missing)
// afresh, in place: rows 0..110 by the
// model object, then the sequencer-step and name rows,
// and gives descriptors 99..120 without a picture a 10 by 10 placeholder.
// Runs once at start-up, after StartValues::LoadLabels: the panel controls 0..110 from the
// model object's panel rows, the rest from its parameter table; sets the run's ValueMaxima
// 0..110 from the controls so defined.
void BuildControls(ParameterControls& controls, const InstrumentModel& model, RunState::State& run);
// Defines the panel controls 0..110 from the given rows (rows with Kind Full only; NRPN
// numbers after all rows).
void ApplyPanelRows(ParameterControls& controls, const ParamRow* rows, size_t count);

}
