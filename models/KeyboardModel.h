#pragma once
#include "models/VirirModel.h"

// The Virir Keyboard: the x4's program layout with its own parameter table and files.
class KeyboardModel : public VirirModel {
public:
    // initialProgram, factoryBanks: an initial-program file and factory banks (all-banks
    // format) in place of the bundle's.
    explicit KeyboardModel(std::optional<Bytes> initialProgram = std::nullopt, std::optional<Bytes> factoryBanks = std::nullopt);
};
