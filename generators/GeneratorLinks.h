#pragma once
#include "base/Bytes.h"
#include "model/CaptionModule.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TQ_Program;

// What the generator engine needs from the rest of the editor. The application connects
// these at start-up (app/view/Wire_Generators); an empty one reads as described below.
namespace GeneratorLinks {

// Range and group of the parameter at one program byte (the parameter table's control).
struct ParamLimits {
    int64_t Min = 0;
    int64_t Max = 255;
    int64_t Group = 0;
};

// Model byte of the served instrument. Empty: 0, so an engine builds no entry list.
extern std::function<int()> ModelByte;
// Range and group of parameter byte 0..199. Empty: 0..255, group 0 (nothing clamped).
extern std::function<ParamLimits(int64_t byte)> Limits;
// The program in a slot of the bank memory (bank 0..8, program 0..127), or null.
// Empty: no program, so breeding does nothing.
extern std::function<std::shared_ptr<TQ_Program>(int64_t bank, int64_t program)> BankProgram;
// Whole content of a file in the preferences folder; nullopt when it could not be read.
// Empty: nullopt.
extern std::function<std::optional<Bytes>(const std::string& name)> PrefLoadBin;
// Makes a file in the preferences folder hold exactly these bytes; failures are swallowed.
// Empty: nothing is written.
extern std::function<void(const std::string& name, const Bytes& bytes)> PrefSaveBin;
// Pops a menu up at the mouse and waits: the chosen item's tag, nullopt when dismissed.
// Empty: dismissed.
extern std::function<std::optional<int64_t>(const CaptionModule::MenuItem& root)> PopupEntryMenu;

ParamLimits LimitsOf(int64_t byte);
}
