#pragma once
#include <cstdint>
#include <string>

// The status line's text for an NRPN received from the instrument or sent to it.
namespace NrpnStatus {
inline std::string Text(bool received, int64_t number, int64_t value)
{
    return (received ? "Rec. NRPN Index: " : "Trn NRPN Index: ") + std::to_string(number) + " Val: " + std::to_string(value);
}
}
