#include "generators/view/GenGridFill.h"
#include "controls/ProgramGrid.h"

namespace GenGridFill {
void Fill(ProgramGrid& grid, const GeneratorResults::SourceRows& rows)
{
    grid.BN = rows.BN;
    grid.PR = rows.PR;
    grid.Rows = int64_t(grid.PR.size());
    grid.ResetTopIndex();
}
}
