#include "midi/NrpnQueue.h"
#include <cstddef>

bool NrpnQueue::Add(int64_t a, int64_t b)
{
    if (Count < 0 || Count >= Capacity)
        return false; // full: the pair is lost, the queued ones stay
    A[static_cast<size_t>(Count)] = a;
    B[static_cast<size_t>(Count)] = b;
    ++Count;
    return true;
}

void NrpnQueue::Remove()
{
    if (Count <= 0)
        return;
    for (int64_t i = 0; i + 1 < Count; ++i) {
        A[static_cast<size_t>(i)] = A[static_cast<size_t>(i + 1)];
        B[static_cast<size_t>(i)] = B[static_cast<size_t>(i + 1)];
    }
    --Count;
}
