#pragma once
#include "models/VirirModel.h"

// The Virir Desktop: its own program layout, panel rows, sequencer knobs and files.
class DesktopModel : public VirirModel {
public:
    // initialProgram, factoryBanks: an initial-program file and factory banks (all-banks
    // format) in place of the bundle's.
    explicit DesktopModel(std::optional<Bytes> initialProgram = std::nullopt, std::optional<Bytes> factoryBanks = std::nullopt);
};
