#pragma once
#include "base/Bytes.h"
#include <cstring>
#include <memory>

// The 32768 bytes of one Phantom bank. A collection read from a file keeps its banks where the
// file was read to: each bank is a view into that one buffer, which lives as long as any of its
// banks (a 1001-bank file is 32.8 MB; copying every bank out again doubles the cost of the
// read). A bank made in the editor holds its own bytes. Writes go to the bytes in place.
class PhantomBank {
public:
    static constexpr size_t Size = 32768;

    // A bank of its own holding a copy of the first Size bytes of data.
    explicit PhantomBank(const uint8_t* data)
    {
        std::shared_ptr<uint8_t[]> own(new uint8_t[Size]);
        std::memcpy(own.get(), data, Size);
        bytes_ = own.get();
        owner_ = std::move(own);
    }
    // A view of Size bytes at `bytes` inside the buffer that `owner` keeps alive.
    PhantomBank(std::shared_ptr<const void> owner, uint8_t* bytes) : owner_(std::move(owner)), bytes_(bytes) {}

    size_t size() const { return Size; }
    uint8_t* data() { return bytes_; }
    const uint8_t* data() const { return bytes_; }
    uint8_t* begin() { return bytes_; }
    uint8_t* end() { return bytes_ + Size; }
    const uint8_t* begin() const { return bytes_; }
    const uint8_t* end() const { return bytes_ + Size; }
    Bytes ToBytes() const { return Bytes(begin(), end()); }

    bool operator==(const PhantomBank& other) const { return std::memcmp(bytes_, other.bytes_, Size) == 0; }
    bool operator==(const Bytes& other) const { return other.size() == Size && std::memcmp(bytes_, other.data(), Size) == 0; }

private:
    std::shared_ptr<const void> owner_;
    uint8_t* bytes_ = nullptr;
};
