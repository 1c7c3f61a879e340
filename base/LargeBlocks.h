#pragma once
#include "base/Bytes.h"

// Blocks of tens of megabytes (a file read whole, a library category). A fresh block costs a
// page fault for each 4 KB it touches, which on some machines costs several milliseconds per
// megabyte; a block that asks for large pages takes one fault per 2 MB where the system
// allows. And the allocator keeps a large block that was freed as spare memory of the
// process: GiveBack hands that memory back to the system.
namespace LargeBlocks {
// Room for bytes in block (std::vector::reserve), in large pages where that helps.
void Reserve(Bytes& block, size_t bytes);
// A block of size zero bytes, made with Reserve.
Bytes Zeroed(size_t size);
void GiveBack();
}
