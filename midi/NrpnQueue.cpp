/*
 * Keeps the pairs in two parallel arrays with the oldest at index 0.
 */
#include "midi/NrpnQueue.h"
#include <cstddef>

bool NrpnQueue::Add(int64_t a, int64_t b)
{
    if (count_ < 0 || count_ >= Capacity)
        return false; // full: the pair is lost, the queued ones stay
    numbers_[static_cast<size_t>(count_)] = a;
    values_[static_cast<size_t>(count_)] = b;
    ++count_;
    return true;
}

void NrpnQueue::Remove()
{
    if (count_ <= 0)
        return;
    // With 3 pairs, 1 moves to 0 and 2 to 1; slot 2 keeps its value but no longer counts.
    for (int64_t i = 0; i + 1 < count_; ++i) {
        numbers_[static_cast<size_t>(i)] = numbers_[static_cast<size_t>(i + 1)];
        values_[static_cast<size_t>(i)] = values_[static_cast<size_t>(i + 1)];
    }
    --count_;
}
