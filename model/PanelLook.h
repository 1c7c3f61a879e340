#pragma once

namespace ParameterTable {
struct ParamRow;
}

// The rows a model's program and sequencer panels are made from.
class PanelLook {
public:
    virtual ~PanelLook() = default;
    // The program panel's rows 0..110 (111 rows).
    virtual const ParameterTable::ParamRow* PanelRows() const = 0;
    // The sequencer panel's eight knobs; null: the model has none.
    virtual const ParameterTable::ParamRow* SequencerKnobs() const = 0;

    // What the program panel draws of the model beyond its rows; the defaults: a panel the
    // model has no layout of its own for.
    struct Front {
        int LcdTop = -1;                    // unscaled; the program's labels stand below it; -1: none
        const char* Title = nullptr;        // the right-hand section's title as drawn (null: none)
        const char* SectionTitle = "UNISON"; // and as its pop-up window names it
        int Env3TimeFirst = 0;              // the first of envelope 3's four time controls (0: none)
    };
    virtual Front FrontLook() const { return {}; }
};
