#include "generators/view/GenGridFill.h"
#include "controls/ProgramGrid.h"

namespace GenGridFill {
void Fill(ProgramGrid& grid, const GeneratorResults::SourceRows& rows)
{
    grid.Banks = rows.Banks;
    grid.Programs = rows.Programs;
    grid.Rows = int64_t(grid.Programs.size());
    grid.ResetTopIndex();
}
}
