#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class GeneratorServices;

// The sources of the generator panels' program grids: which bank-memory slots a grid lists.
// The grids hold only (bank, program) pairs and read the programs at drawing time;
// generators/view/GenGridFill puts a result into a grid.
namespace GeneratorResults {
struct SourceRows {
    std::vector<int64_t> Banks; // bank of each row
    std::vector<int64_t> Programs; // program of each row, in step with Banks
};

// (bank, 0) .. (bank, 127), whatever the slots hold.
SourceRows PopulateBank(int64_t bank);
// Programs of banks 0..3 with the arpeggiator on, bank by bank in program order.
SourceRows PopulateArp(GeneratorServices& links);
// Programs of banks 0..3 whose category byte is the given one.
SourceRows PopulateCat(GeneratorServices& links, int64_t category);
// The 32 library categories as a pop-up; the chosen one listed by PopulateCat.
// nullopt when the pop-up is dismissed (the grid stays as it was).
std::optional<SourceRows> PopulateCatMenu(GeneratorServices& links);
// Copies the children of the last run into bank 8 and lists bank 8; nullopt before the
// first run (nothing is copied and the grid stays as it was).
std::optional<SourceRows> PopulateFromKids(GeneratorServices& links);
}
