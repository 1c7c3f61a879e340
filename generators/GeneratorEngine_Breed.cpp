/*
 * Computes program blocks from two parents: 128 children in a breeding run, 101 steps in a morph,
 * and the bar values that show one step. Breed takes its parents from the bank memory, while
 * MorphFunction and CollectGraph use the copies kept in the engine. Each reads the parents into
 * integer rows and walks the entry list past the excluded entries. New programs go to the shared
 * results, where CollectGraph finds its step, so the morph has to run first.
 */
#include "generators/GenRandom.h"
#include "generators/GeneratorEngine.h"
#include "generators/GeneratorServices.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"

#include <cmath>

namespace {

using Row = std::array<int64_t, 256>;

// The 256 data bytes of a program as unsigned values; false when it has no full block.
bool Snapshot(const Program* p, Row& row)
{
    if (!p || !p->Data() || p->Data()->size() < 256)
        return false;
    for (size_t k = 0; k < 256; ++k)
        row[k] = int64_t((*p->Data())[k]);
    return true;
}

// Upper bound first: with Min above Max the result is Min.
int64_t ClampToRange(int64_t v, const GeneratorServices::ParamLimits& lim)
{
    if (v > lim.Max)
        v = lim.Max;
    if (v < lim.Min)
        v = lim.Min;
    return v;
}

std::shared_ptr<Program> NewProgram(const Row& w)
{
    auto p = std::make_shared<Program>();
    auto block = std::make_shared<Bytes>(256);
    for (size_t k = 0; k < 256; ++k)
        (*block)[k] = uint8_t(w[k]);
    p->SetBlock(std::move(block));
    return p;
}

}

void GeneratorEngine::Breed(int64_t function, int64_t bank1, int64_t program1, int64_t bank2, int64_t program2)
{
    std::unique_ptr<GenRandom> random = random_ ? random_() : GenRandom::Platform();
    Row a{}, b{};
    if (!Snapshot(links_.BankProgram(bank1, program1).get(), a)
        || !Snapshot(links_.BankProgram(bank2, program2).get(), b))
        return; // no parents: the children of the last run stay
    // The row starts as the first parent, so excluded entries and bytes without an entry reach
    // every child with that parent's value. It is not reset between children, because each
    // function code below overwrites the included bytes.
    Row w = a;
    std::array<std::shared_ptr<Program>, 128> kids;
    for (int64_t i = 0; i < 128; ++i) {
        for (int64_t j = 0; j <= lastEntry_ && size_t(j) < entryParameter_.size(); ++j) {
            if (!Included(j))
                continue;
            const int64_t e = entryParameter_[size_t(j)];
            if (e < 0 || e > 255)
                continue;
            const size_t E = size_t(e);
            const GeneratorServices::ParamLimits lim = links_.Limits(e);
            switch (function) {
            case GeneratorFunctionCode::Mix:
            case GeneratorFunctionCode::Mutate:
                w[E] = random->Draw(0, 1) == 0 ? a[E] : b[E];
                break;
            case GeneratorFunctionCode::Morph: {
                const double f = double(i) / 127.0;
                // An included byte runs from the first parent's value in child 0 to the second's
                // in child 127, before clamping. floor rounds the change down for both signs: at i
                // = 64, 10 to 20 gives 10 + 5 = 15, but 20 to 10 gives 20 - 6 = 14.
                const double x = double(b[E] - a[E]) * f;
                w[E] = a[E] + int64_t(std::floor(x));
                break;
            }
            case GeneratorFunctionCode::Random:
                w[E] = random->Draw(lim.Min, lim.Max);
                break;
            default:
                break;
            }
            // Inherited values are clamped as well, so a parent's byte outside its range does not
            // pass to the child as it was.
            w[E] = ClampToRange(w[E], lim);
        }
        kids[size_t(i)] = NewProgram(w);
    }
    // Handed over only after the loop, so the previous children stay in place until all 128 new
    // ones exist.
    links_.Results().BredChildren = kids;
}

void GeneratorEngine::MorphFunction()
{
    Row a{}, b{};
    if (!Snapshot(MorphA(), a) || !Snapshot(MorphB(), b))
        return; // no programs: the steps of the last morph stay
    Row w = a;
    for (int64_t i = 0; i <= 100; ++i) {
        for (int64_t j = 0; j <= lastEntry_ && size_t(j) < entryParameter_.size(); ++j) {
            // With switch 0 off no entry moves, and all 101 steps equal program A.
            if (!Included(j) || !layerSwitches_[0])
                continue;
            const int64_t e = entryParameter_[size_t(j)];
            if (e < 0 || e > 255)
                continue;
            const size_t E = size_t(e);
            const double f = double(i) / 100.0;
            const double d = double(b[E] - a[E]);
            const double v = d * f + double(a[E]);
            // Here the finished value is truncated, not the change: 20 to 10 at step 33 is 16.7
            // and is stored as 16.
            w[E] = ClampToRange(int64_t(std::trunc(v)), links_.Limits(e));
        }
        links_.Results().Morphers[size_t(i)] = NewProgram(w);
    }
}

void GeneratorEngine::CollectGraph(int64_t step)
{
    graph_.BarsA.clear();
    graph_.BarsB.clear();
    graph_.BarsResult.clear();
    graph_.BarGroups.clear();
    Row a{}, b{}, r{};
    if (step < 0 || step > 100 || !Snapshot(MorphA(), a) || !Snapshot(MorphB(), b)
        || !Snapshot(links_.Results().Morphers[size_t(step)].get(), r)) {
        SpaceGraphBars(); // nothing to show
        return;
    }
    for (int64_t j = 0; j <= lastEntry_ && size_t(j) < entryParameter_.size(); ++j) {
        if (!Included(j))
            continue;
        const int64_t p = entryParameter_[size_t(j)];
        if (p < 0 || p > 255)
            continue;
        const GeneratorServices::ParamLimits lim = links_.Limits(p);
        // Each entry that gets this far adds one element to all four lists, so the same index
        // means the same entry in each.
        graph_.BarGroups.push_back(lim.Group);
        const size_t P = size_t(p);
        // Ranges above 127 are halved so every bar stays within 0..127.
        const auto shown = [&lim](int64_t v) { return lim.Max < 128 ? v : int64_t(std::trunc(double(v) / 2.0)); };
        // With an upper limit of 255, a value of 201 becomes a bar of 100.
        graph_.BarsA.push_back(shown(a[P]));
        graph_.BarsB.push_back(shown(b[P]));
        graph_.BarsResult.push_back(shown(r[P]));
    }
    SpaceGraphBars();
}
