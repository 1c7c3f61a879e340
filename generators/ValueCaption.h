#pragma once
#include <cstdint>
#include <string>

// The text a slider shows on its thumb at a position.
class ValueCaption {
public:
    virtual std::string Caption(int64_t value) const = 0;

protected:
    ~ValueCaption() = default;
};
