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
};
