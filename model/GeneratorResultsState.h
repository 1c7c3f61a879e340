#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Program;

namespace GeneratorResults {
// Highest index of the Top Offspring list (20,001 entries).
inline constexpr int64_t TopKidsBound = 20000;

// The session's part, as session.Generated().
struct State {
    // The 128 children of the last breeding run; empty until the first.
    std::array<std::shared_ptr<Program>, 128> BredChildren{};
    // Morph steps 0..100 of the last morph (step i = i per cent from A to B); 101..127 stay empty.
    std::array<std::shared_ptr<Program>, 128> Morphers{};
    // The Top Offspring list: entries 0..TopKidsCount-1 are private copies in the order added;
    // entries at and above the count mean nothing.
    std::vector<std::shared_ptr<Program>> TopKids = std::vector<std::shared_ptr<Program>>(TopKidsBound + 1);
    int64_t TopKidsCount = 0;
};
}
