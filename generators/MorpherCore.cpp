/*
 * Runs a morph between two bank slots and sends the step under the slider. Morph must succeed
 * first, since QSvChange only picks from the steps it left in the results.
 */
#include "generators/MorpherCore.h"
#include "generators/GeneratorEngine.h"
#include "generators/GeneratorServices.h"
#include "model/GeneratorResults.h"
#include "model/Program.h"

namespace {
bool Whole(const std::shared_ptr<Program>& p) { return p && p->Data() && p->Data()->size() >= 256; }
}

std::shared_ptr<Program> MorpherCore::ProgramAt(Slot s) const
{
    return links_.BankProgram(s.Bank, s.Program);
}

bool MorpherCore::Morph(GeneratorEngine& engine, Slot a, Slot b)
{
    const std::shared_ptr<Program> pa = ProgramAt(a), pb = ProgramAt(b);
    if (!Whole(pa) || !Whole(pb))
        return false;
    engine.SetMorphPrograms(*pa, *pb);
    engine.MorphFunction();
    // No slider value equals -1, so the position already shown is sent again with its new content.
    slidTag_ = -1;
    return true;
}

bool MorpherCore::QSvChange(int64_t value)
{
    if (value == slidTag_)
        return false;
    if (value < 0 || value > 100)
        return false;
    // Stored before the check below, so a position without a whole program is not tried again
    // until the slider moves.
    slidTag_ = value;
    const auto& step = links_.Results().Morphers[size_t(value)];
    if (!Whole(step))
        return false;
    links_.SendEditProgram(*step);
    return true;
}

std::string MorpherCore::ScrGetCaption(int64_t value) { return std::to_string(value) + " %"; }
