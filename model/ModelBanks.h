#pragma once
#include "base/Bytes.h"

// A model's factory banks.
class ModelBanks {
public:
    virtual ~ModelBanks() = default;
    // The factory banks, in the all-banks file format (empty: the model has none).
    virtual const Bytes& FactoryBanks() const = 0;
};
