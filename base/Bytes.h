#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Byte strings: SysEx messages, file contents and parameter blocks.
using Bytes = std::vector<uint8_t>;
// A reference-counted block: assigning shares it, writers in place are seen by every holder.
using MemoryBlock = std::shared_ptr<Bytes>;
// Bytes that lie elsewhere, read in place: the pieces a file is written from.
using ByteSpan = std::span<const uint8_t>;

inline Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The pieces one after another.
inline Bytes Join(const std::vector<ByteSpan>& pieces)
{
    size_t size = 0;
    for (const ByteSpan& p : pieces)
        size += p.size();
    Bytes out;
    out.reserve(size);
    for (const ByteSpan& p : pieces)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
