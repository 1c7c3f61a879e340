#include "generators/GenSources.h"
#include "model/EditSession.h"
#include "generators/GeneratorLinks.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"

#include <string>
#include <utility>

namespace GeneratorResults {
namespace {
constexpr int64_t KidsBank = 8;

template <class Keep>
SourceRows WalkUserBanks(Keep keep)
{
    SourceRows rows;
    for (int64_t b = 0; b <= 3; ++b)
        for (int64_t p = 0; p < 128; ++p) {
            auto prg = GeneratorLinks::Services().BankProgram(b, p);
            // An empty slot or one without a whole program is never listed.
            if (prg && prg->OK() && keep(*prg)) {
                rows.BN.push_back(b);
                rows.PR.push_back(p);
            }
        }
    return rows;
}
}

SourceRows PopulateBank(int64_t bank)
{
    SourceRows rows;
    for (int64_t p = 0; p < 128; ++p) {
        rows.BN.push_back(bank);
        rows.PR.push_back(p);
    }
    return rows;
}

SourceRows PopulateArp()
{
    const int model = GeneratorLinks::Services().ModelByte();
    return WalkUserBanks([model](const Program& p) { return p.ArpOn(model); });
}

SourceRows PopulateCat(int64_t category)
{
    return WalkUserBanks([category](const Program& p) { return p.Cat() == category; });
}

std::optional<SourceRows> PopulateCatMenu()
{
    std::vector<std::pair<std::string, int64_t>> items;
    for (int64_t i = 0; i <= 31; ++i)
        items.emplace_back(GeneratorLinks::Services().LibraryCategoryName(i), i);
    const std::optional<int64_t> chosen = GeneratorLinks::Services().PopupTagMenu(items);
    if (!chosen || *chosen < 0 || *chosen > 31)
        return std::nullopt;
    return PopulateCat(*chosen);
}

std::optional<SourceRows> PopulateFromKids()
{
    if (!MW_Kid[0])
        return std::nullopt;
    for (int64_t j = 0; j < 128; ++j) {
        auto copy = std::make_shared<Program>();
        if (MW_Kid[size_t(j)])
            copy->CopyFrom(*MW_Kid[size_t(j)]);
        GeneratorLinks::Services().SetBankProgram(KidsBank, j, copy);
    }
    return PopulateBank(KidsBank);
}
}
