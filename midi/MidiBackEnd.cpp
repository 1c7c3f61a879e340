/*
 * Holds port listings to a fixed size, compares them with the system, and cuts SysEx strings for
 * sending.
 */
#include "midi/MidiBackEnd.h"
#include <algorithm>

int PortListing::Bounded(int count) { return std::min(count, PortNameBound); }

std::string PortListing::Entry(const std::vector<std::string>& names, int k)
{
    return (k >= 0 && size_t(k) < names.size()) ? names[size_t(k)] : std::string();
}

bool PortListing::Differs(platform::MidiClient& system) const
{
    // Compares counts, not names, so a swapped port goes unnoticed.
    return Bounded(system.NumberOfDestinations()) != int(Destinations.size())
        || Bounded(system.NumberOfSources()) != int(Sources.size());
}

void ForEachSysexPiece(const Bytes& message, const std::function<void(const Bytes& piece)>& send)
{
    constexpr size_t PieceSize = 256;
    // 600 bytes give pieces of 256, 256 and 88; an empty message never calls send.
    for (size_t start = 0; start < message.size(); start += PieceSize) {
        const size_t end = std::min(message.size(), start + PieceSize);
        send(Bytes(message.begin() + long(start), message.begin() + long(end)));
    }
}
