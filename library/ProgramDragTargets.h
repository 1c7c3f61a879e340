#pragma once
#include "model/Program.h"
#include <cstdint>

// The program lists that live in other windows, as the drag controller reaches them; app/
// implements it and hands it to the controller when it makes it.
class ProgramDragTargets {
public:
    virtual ~ProgramDragTargets() = default;
    // Genetics: top offspring and children by row (none for an empty row); append to the top list.
    virtual const Program* TopKid(int64_t row) = 0;
    virtual const Program* Kid(int64_t row) = 0;
    virtual void AddToTopOf(const Program& program) = 0;
    // Phantom banks: editable banks shown; selected bank and row (false when none); the
    // program of a row (none for an empty row); store and redisplay a row.
    virtual bool PhantomActive() = 0;
    virtual bool AssertBp(int64_t& bank, int64_t& row) = 0;
    virtual Program* PhantomProgram(int64_t row) = 0;
    virtual void UpdateRow(int64_t row) = 0;
    // The library list: redraw its rows.
    virtual void LibListRefresh() = 0;
};
