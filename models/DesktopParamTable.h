#pragma once
#include "model/ParameterTable.h"

#include <array>

// Panel rows 0..110 of the Desktop: its own layout of the
// sound parameters, then 95..104 clock, arpeggiator and sequencer, 105..108 the
// four parameter knobs and two hidden rows.
namespace DesktopParamTable {

inline constexpr int RowCount = 111;

const std::array<ParameterTable::ParamRow, RowCount>& Rows();

// The sequencer panel's knobs 0..7 (parameters 101..104, 95, 96, 99, 100).
const std::array<ParameterTable::ParamRow, 8>& SeqKnobs();

}
