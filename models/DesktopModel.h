#pragma once
#include "models/VirirModel.h"

// The Virir Desktop: its own program layout, panel rows, sequencer knobs and files.
class DesktopModel : public VirirModel {
public:
    // initialProgram: an initial-program file in place of the bundle's.
    explicit DesktopModel(std::optional<Bytes> initialProgram = std::nullopt);
};
