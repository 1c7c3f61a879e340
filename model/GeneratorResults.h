#pragma once
#include "model/GeneratorResultsState.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EditSession;
class Program;

// The slot numbering and the generator results.
namespace GeneratorResults {
// A slot's number text: "A: 001" to "D: 128" for banks 0 to 3, else program + 1 alone.
std::string FormatPrg(int bank, int program);

// The session's part, State, is in model/GeneratorResultsState.h.
}
