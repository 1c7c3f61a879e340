#include "model/StartValues.h"

#include "model/RunState.h"
#include "model/ValueCaptions.h"

namespace StartValues {

// Step values are quarter-tone pitches: each is labelled with its note name.
const std::array<std::string, 128> KeyListSeq = [] {
    std::array<std::string, 128> names;
    for (int v = 0; v < int(names.size()); ++v)
        names[size_t(v)] = ValueCaptions::KeyListCap(v);
    return names;
}();

void LoadLabels(RunState::State& run)
{
    auto& max = run.ValueMaxima;
    for (size_t i = 120; i <= 135; ++i)
        max[i] = 127;
    for (size_t i = 136; i <= 183; ++i)
        max[i] = 126;
}

}
