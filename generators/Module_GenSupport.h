#pragma once
#include <array>
#include <memory>

class TQ_Program;

// The shared generator results. The module's parameter controls ParV are in
// controls/Module_GenSupport.h, which the model layer reads too.
namespace Module_GenSupport {
struct State {
    // The 128 children of the last breeding run; empty until the first.
    std::array<std::shared_ptr<TQ_Program>, 128> MW_Kid{};
    // Morph steps 0..100 of the last morph (step i = i per cent from A to B); 101..127 stay empty.
    std::array<std::shared_ptr<TQ_Program>, 128> Morphers{};
};
extern State genState;
inline std::array<std::shared_ptr<TQ_Program>, 128>& MW_Kid = genState.MW_Kid;
inline std::array<std::shared_ptr<TQ_Program>, 128>& Morphers = genState.Morphers;
}
