#pragma once
#include "models/VirirModel.h"

// The Rerez a4, the model the editor serves: the x4's files, tables and four user banks.
class RerezA4Model : public VirirModel {
public:
    // initialProgram, factoryBanks: an initial-program file and factory banks (all-banks
    // format) in place of the bundle's.
    explicit RerezA4Model(std::optional<Bytes> initialProgram = std::nullopt, std::optional<Bytes> factoryBanks = std::nullopt);
};
