#pragma once
#include "generators/GenSources.h"

class ProgramGrid;

// Puts a source's rows into a program grid: Banks, Programs and Rows, then no selection, the first
// row at the top, the scroll bar refitted and a redraw.
namespace GenGridFill {
void Fill(ProgramGrid& grid, const GeneratorResults::SourceRows& rows);
}
