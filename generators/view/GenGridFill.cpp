#include "generators/view/GenGridFill.h"
#include "controls/ZeltGridCont.h"

namespace GenGridFill {
void Fill(ZeltGridCont& grid, const Module_GenSupport::SourceRows& rows)
{
    grid.BN = rows.BN;
    grid.PR = rows.PR;
    grid.Rows = int64_t(grid.PR.size());
    grid.ResetTopIndex();
}
}
