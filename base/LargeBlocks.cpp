/*
 * Grows byte blocks with advice to back them by large pages, and returns freed heap memory to the
 * system. The advice is optional: where it is missing or refused, the block works the same.
 */
#include "base/LargeBlocks.h"
#include <cstdint>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace LargeBlocks {
namespace {
constexpr size_t LargePage = size_t(2) << 20;
}

void Reserve(Bytes& block, size_t bytes)
{
    if (bytes <= block.capacity())
        return;
    block.reserve(bytes);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only the whole large pages within the block not yet touched (past its size) ask.
    const auto from = reinterpret_cast<uintptr_t>(block.data() + block.size());
    const auto to = reinterpret_cast<uintptr_t>(block.data() + block.capacity());
    // Start rounds up, end rounds down: 5 MB to 11 MB asks for 6 to 10.
    const uintptr_t first = (from + LargePage - 1) & ~(LargePage - 1);
    const uintptr_t last = to & ~(LargePage - 1);
    if (last > first)
        madvise(block.data() + (first - reinterpret_cast<uintptr_t>(block.data())), last - first, MADV_HUGEPAGE);
#endif
}

Bytes Zeroed(size_t size)
{
    Bytes block;
    // Reserved first, so the advice precedes the zeros that touch the pages.
    Reserve(block, size);
    block.resize(size);
    return block;
}

void GiveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}
