#include "model/SysexPacking.h"

namespace SysexPacking {

Bytes PackData(const Bytes& data)
{
    Bytes out;
    out.reserve(PackedSize);
    auto at = [&](size_t i) -> uint8_t { return i < data.size() ? data[i] : 0; };
    for (size_t g = 0; out.size() < PackedSize; ++g) {
        uint8_t flag = 0;
        uint8_t seven[7];
        for (int k = 0; k < 7; ++k) {
            uint8_t b = at(7 * g + k);
            if (b >= 128) {
                flag |= uint8_t(1u << k);
                b -= 128;
            }
            seven[k] = b;
        }
        out.push_back(flag);
        for (int k = 0; k < 7 && out.size() < PackedSize; ++k)
            out.push_back(seven[k]);
    }
    return out;
}

namespace {
// Bit 7 of the k-th byte of a group. A flag of 128 or more marks every byte of its group.
bool High(uint8_t flag, size_t k) { return flag >= 128 || ((flag >> k) & 1) != 0; }
}

Bytes UnPackData(const Bytes& packed)
{
    if (packed.size() != PackedSize)
        return {};
    Bytes out(UnpackedSize, 0);
    UnPackInto(packed.data(), out.data());
    return out;
}

void UnPackInto(const uint8_t* packed, uint8_t* out)
{
    for (size_t dst = 0; dst < UnpackedSize; ++dst)
        out[dst] = UnPackedByte(packed, dst);
}

uint8_t UnPackedByte(const uint8_t* packed, size_t index)
{
    const size_t g = index / 7, k = index % 7;
    // A data byte that already has bit 7 keeps the low eight bits of the sum.
    return uint8_t(packed[8 * g + 1 + k] + (High(packed[8 * g], k) ? 128 : 0));
}

}
