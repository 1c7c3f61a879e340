#pragma once
#include <cstdint>

namespace ValueCaptions {
struct MenuItem;
}

// Pops a value menu up for the program model and the bank lists and waits for the choice.
// Made before any session (the menu needs no window of the session) and handed to each.
class ValueMenuHost {
public:
    virtual ~ValueMenuHost() = default;
    // Pops root up at the pointer shifted left by offsetX; the chosen entry's tag, or -1 when
    // it was dismissed.
    virtual int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) = 0;
};
