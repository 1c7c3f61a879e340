#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// First-in first-out queue of integer pairs (received NRPN number and value).
// Storage is fixed: nothing is allocated after construction.
class NrpnQueue {
public:
    static constexpr int64_t Capacity = 2001;

    virtual ~NrpnQueue() = default;

    int64_t Count() const { return count_; }
    // Pair i from the oldest (0 <= i < Count()).
    int64_t Number(int64_t i) const { return numbers_[static_cast<size_t>(i)]; }
    int64_t Value(int64_t i) const { return values_[static_cast<size_t>(i)]; }

    // Appends a pair; false (nothing stored) when the queue is full.
    virtual bool Add(int64_t a, int64_t b);
    // Drops the oldest pair; nothing when empty.
    virtual void Remove();

private:
    std::array<int64_t, Capacity> numbers_{}; // first member of each pair (NRPN number)
    std::array<int64_t, Capacity> values_{};  // second member (value)
    int64_t count_ = 0;
};
