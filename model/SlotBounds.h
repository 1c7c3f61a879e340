#pragma once

namespace RunState {
inline constexpr int BankBound = 8;      // banks 0..8: A-D, factory E-H, genetics children
inline constexpr int ProgramBound = 127; // programs 0..127
}
