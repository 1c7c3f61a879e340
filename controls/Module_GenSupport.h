#pragma once
#include <array>
#include <memory>
#include <string>

class ZeltVirCont;

// Shared generator arrays and helpers.
namespace Module_GenSupport {
// The 200 parameter controls (index = parameter index = byte offset in the program);
// indexes 0 to 200, 0 to 199 used. Filled once at start-up by New_Fun_Module::Construct_TQ.
extern std::array<std::shared_ptr<ZeltVirCont>, 201> ParV;

// A slot's number text: "A: 001" to "D: 128" for banks 0 to 3, else program + 1 alone.
std::string FormatPrg(int bank, int program);
}
