/*
 * Turns list and grid events into breeding runs, auditions and additions to the Top Offspring
 * list. Kids and top entries live in the shared results; this class keeps only the rows chosen
 * last, the audition switch and a guard flag. Auditions go through one function that raises the
 * guard while it sends, and the two list handlers test it first so that a send does not set off
 * another.
 */
#include "generators/GeneticsCore.h"
#include "model/ProgramNameText.h"
#include "generators/GeneratorEngine.h"
#include "generators/GeneratorServices.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Clears the audition guard also when the send throws, so that a failed send never
// swallows the user's next choice in the kids or Top Offspring list.
struct GuardReset {
    bool& Flag;
    ~GuardReset() { Flag = false; }
};

bool Whole(const std::shared_ptr<Program>& p) { return p && p->IsWhole(); }
}

// The guard has to be up before the send, because the send may change a list selection and so call
// KidsChange or TopListChange while it is still running. The first such call lowers the guard and
// does nothing else.
bool GeneticsCore::Audition(const Program& program)
{
    sendingOwnProgram_ = true;
    GuardReset reset{sendingOwnProgram_};
    links_.SendEditProgram(program);
    return true;
}

bool GeneticsCore::Generate(GeneratorEngine& engine, int64_t function, std::optional<Slot> mother, std::optional<Slot> father)
{
    if (!mother || !father) {
        links_.ShowMessage(NoParents);
        return false;
    }
    engine.Breed(function, mother->Bank, mother->Program, father->Bank, father->Program);
    return true;
}

std::vector<std::pair<std::string, std::string>> GeneticsCore::KidsRows() const
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (int64_t i = 0; i < 128; ++i) {
        char num[16];
        std::snprintf(num, sizeof num, "%02d", int(i + 1));
        const auto& kid = links_.Results().BredChildren[size_t(i)];
        rows.emplace_back(num, Whole(kid) ? ProgramNameText::ShownUtf8(kid->Name()) : std::string());
    }
    return rows;
}

std::string GeneticsCore::TopNumber(int64_t index)
{
    char num[24];
    std::snprintf(num, sizeof num, "%03lld", static_cast<long long>(index + 1));
    return num;
}

bool GeneticsCore::ParentChosen(const std::shared_ptr<Program>& program)
{
    if (!autoA_ || !Whole(program))
        return false;
    return Audition(*program);
}

bool GeneticsCore::KidsChange(int selected, int count, const std::string& column0)
{
    if (sendingOwnProgram_) {
        sendingOwnProgram_ = false;
        return false;
    }
    if (selected < 0 || count <= 0)
        return false;
    // The row comes from the number shown, not from the selected index: "07" gives child 6. Text
    // without a number gives -1, which is refused here and later by AddKidToTopList.
    kidRow_ = std::atoi(column0.substr(0, 3).c_str()) - 1;
    if (kidRow_ < 0 || kidRow_ > 127)
        return false;
    const auto& kid = links_.Results().BredChildren[size_t(kidRow_)];
    // The row is already stored at this point, so with Auto Audition off the arrow can still add
    // this child.
    if (!Whole(kid) || !autoA_)
        return false;
    return Audition(*kid);
}

bool GeneticsCore::TopListChange(int selected, int count)
{
    if (sendingOwnProgram_) {
        sendingOwnProgram_ = false;
        return false;
    }
    if (selected < 0 || count <= 0)
        return false;
    topKidRow_ = selected;
    // Places at or beyond the count may still hold programs from before a Clear, so they must not
    // be sent.
    if (topKidRow_ >= links_.Results().TopKidsCount)
        return false;
    const auto& entry = links_.Results().TopKids[size_t(topKidRow_)];
    if (!Whole(entry) || !autoA_)
        return false;
    return Audition(*entry);
}

bool GeneticsCore::AddToTopOf(const Program& program)
{
    Program probe;
    probe.SetBlock(program.Data());
    if (!probe.IsWhole())
        return false;
    GeneratorResults::State& results = links_.Results();
    // A count equal to TopKidsBound still takes one more entry, so the highest index used is
    // TopKidsBound itself.
    if (results.TopKidsCount > GeneratorResults::TopKidsBound)
        return false;
    auto copy = std::make_shared<Program>();
    copy->CopyFrom(program);
    results.TopKids[size_t(results.TopKidsCount)] = copy;
    ++results.TopKidsCount;
    return true;
}

bool GeneticsCore::AddKidToTopList()
{
    if (kidRow_ < 0 || kidRow_ > 127)
        return false;
    const auto& kid = links_.Results().BredChildren[size_t(kidRow_)];
    if (!Whole(kid))
        return false;
    return AddToTopOf(*kid);
}

// The next addition goes to index 0 again, over the old entry.
void GeneticsCore::ButCtChanged() { links_.Results().TopKidsCount = 0; }
