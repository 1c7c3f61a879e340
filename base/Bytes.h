#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Byte strings: SysEx messages, file contents and parameter blocks.
using Bytes = std::vector<uint8_t>;
// A reference-counted block: assigning shares it, writers in place are seen by every holder.
using MemoryBlock = std::shared_ptr<Bytes>;

inline Bytes toBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string toString(const Bytes& b) { return std::string(b.begin(), b.end()); }
