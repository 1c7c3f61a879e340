/*
 * Builds the row lists for program grids, as bank and program numbers in two parallel vectors. The
 * arpeggiator and category lists share one walk over banks 0 to 3 and differ only in the test they
 * pass; PopulateCatMenu gets its category from a pop-up and then uses the category list.
 * PopulateFromKids also writes: it fills bank 8 before listing it.
 */
#include "generators/GenSources.h"
#include "generators/GeneratorServices.h"
#include "model/GeneratorResults.h"
#include "model/ModelProfile.h"
#include "model/Program.h"

#include <string>
#include <utility>

namespace GeneratorResults {
namespace {
constexpr int64_t KidsBank = 8;

// keep sees only programs that exist and are whole, so it needs no null test. Both vectors grow
// together, which keeps their rows matched.
template <class Keep>
SourceRows WalkUserBanks(GeneratorServices& links, Keep keep)
{
    SourceRows rows;
    for (int64_t b = 0; b <= 3; ++b)
        for (int64_t p = 0; p < 128; ++p) {
            auto prg = links.BankProgram(b, p);
            // An empty slot or one without a whole program is never listed.
            if (prg && prg->IsWhole() && keep(*prg)) {
                rows.Banks.push_back(b);
                rows.Programs.push_back(p);
            }
        }
    return rows;
}
}

SourceRows PopulateBank(int64_t bank)
{
    SourceRows rows;
    for (int64_t p = 0; p < 128; ++p) {
        rows.Banks.push_back(bank);
        rows.Programs.push_back(p);
    }
    return rows;
}

SourceRows PopulateArp(GeneratorServices& links)
{
    const ModelProfile& model = links.Profile();
    return WalkUserBanks(links, [&model](const Program& p) { return p.ArpOn(model); });
}

SourceRows PopulateCat(GeneratorServices& links, int64_t category)
{
    return WalkUserBanks(links, [category](const Program& p) { return p.Cat() == category; });
}

std::optional<SourceRows> PopulateCatMenu(GeneratorServices& links)
{
    std::vector<std::pair<std::string, int64_t>> items;
    for (int64_t i = 0; i <= 31; ++i)
        items.emplace_back(links.LibraryCategoryName(i), i);
    const std::optional<int64_t> chosen = links.PopupTagMenu(items);
    if (!chosen || *chosen < 0 || *chosen > 31)
        return std::nullopt;
    return PopulateCat(links, *chosen);
}

std::optional<SourceRows> PopulateFromKids(GeneratorServices& links)
{
    const auto& kids = links.Results().BredChildren;
    if (!kids[0])
        return std::nullopt;
    for (int64_t j = 0; j < 128; ++j) {
        // A missing child still overwrites its slot, with a default program, so nothing from an
        // earlier run stays in bank 8.
        auto copy = std::make_shared<Program>();
        if (kids[size_t(j)])
            copy->CopyFrom(*kids[size_t(j)]);
        links.SetBankProgram(KidsBank, j, copy);
    }
    return PopulateBank(KidsBank);
}
}
