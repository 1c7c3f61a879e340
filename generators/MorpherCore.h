#pragma once
#include "generators/ValueCaption.h"
#include <cstdint>
#include <memory>
#include <string>

class GeneratorEngine;
class GeneratorServices;
class Program;

// What the morpher panel does, without its widgets: taking programs A and B from the bank
// memory into the engine, computing the 101 steps, and sending the step under the slider
// to the edit buffer once per new position. generators/view/MorpherPanel owns the grids,
// the slider and the graph and calls in here.
class MorpherCore final : public ValueCaption {
public:
    explicit MorpherCore(GeneratorServices& links) : links_(links) {}

    // A (bank, program) slot of the bank memory chosen in a grid.
    struct Slot {
        int64_t Bank = 0;
        int64_t Program = 0;
    };

    // The step last sent; -1: the next step is sent whatever it is.
    int64_t SlidTag() const { return slidTag_; }

    // Copies the programs at a and b into the engine of the panel's filter panel (parents,
    // exclusions, steps) as new parents, computes the steps into the results' Morphers and
    // forces the next send (SlidTag -1). False, with nothing changed, when either slot
    // holds no whole program.
    bool Morph(GeneratorEngine& engine, Slot a, Slot b);
    // Sends step `value` (0..100) unless it is the step last sent. True when sent.
    bool QSvChange(int64_t value);

    // The program in a slot of the bank memory, or null.
    std::shared_ptr<Program> ProgramAt(Slot s) const;
    // The slider's thumb caption: "41 %".
    static std::string ScrGetCaption(int64_t value);
    std::string Caption(int64_t value) const override { return ScrGetCaption(value); }

private:
    GeneratorServices& links_;
    int64_t slidTag_ = 0;
};
