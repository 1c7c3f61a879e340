/*
 * Sets the factory that gives SndGen a new MorpherCont, owned by the caller.
 */
#include "app/view/Wire_Morpher.h"
#include "generators/view/MorpherCont.h"
#include "generators/view/SndGen.h"

void Wire_Morpher()
{
    SndGen::MakeMorpher = [](SndGen* window) -> std::unique_ptr<GenViewPanel> {
        return std::make_unique<MorpherCont>(window);
    };
}
