#pragma once
#include <array>
#include <cstdint>

// First-in first-out queue of integer pairs (received NRPN number and value).
// Storage is fixed: nothing is allocated after construction.
class NrpnQueue {
public:
    static constexpr int64_t Capacity = 2001;

    std::array<int64_t, Capacity> A{}; // first member of each pair (NRPN number)
    std::array<int64_t, Capacity> B{}; // second member (value)
    int64_t Count = 0;

    virtual ~NrpnQueue() = default;

    // Appends a pair; false (nothing stored) when the queue is full.
    virtual bool Add(int64_t a, int64_t b);
    // Drops the oldest pair; nothing when empty.
    virtual void Remove();
};
