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

Bytes UnPackData(const Bytes& packed)
{
    if (packed.size() != PackedSize)
        return {};
    Bytes out(UnpackedSize, 0);
    for (size_t g = 0; 8 * g < PackedSize; ++g) {
        int n = packed[8 * g];
        // Descending thresholds: a flag of 128 or more marks every byte of its group.
        static constexpr int thresholds[7] = {63, 31, 15, 7, 3, 1, 0};
        static constexpr int weights[7] = {64, 32, 16, 8, 4, 2, 1};
        bool high[7] = {};
        for (int t = 0; t < 7; ++t) {
            if (n > thresholds[t]) {
                high[6 - t] = true;
                n -= weights[t];
            }
        }
        for (int k = 0; k < 7; ++k) {
            size_t src = 8 * g + 1 + k;
            size_t dst = 7 * g + k;
            if (src >= PackedSize || dst >= UnpackedSize)
                break;
            // A data byte that already has bit 7 keeps the low eight bits of the sum.
            out[dst] = uint8_t(packed[src] + (high[k] ? 128 : 0));
        }
    }
    return out;
}

}
