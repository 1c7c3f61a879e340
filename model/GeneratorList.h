#pragma once
#include <cstdint>
#include <vector>

// Which program bytes a model's generators may change.
class GeneratorList {
public:
    struct Entry {
        int64_t Byte;
        int64_t Group; // 0..23
        const char* Description;
    };

    virtual ~GeneratorList() = default;
    // The parameter entries in entry order, before the sequencer steps and the name
    // characters every list ends with. The settings files and the pad presets store entries
    // by number: a model's order never changes. Empty: the model has no generators.
    virtual std::vector<Entry> GeneratorEntries() const = 0;
};
