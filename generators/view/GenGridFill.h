#pragma once
#include "generators/GenSources.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class CommandButton;
class GeneratorServices;
class ProgramGrid;

// The program grids of the genetics and morpher panels and their rows of source buttons.
namespace GenGridFill {
// Puts a source's rows into a program grid: Banks, Programs and Rows, then no selection, the first
// row at the top, the scroll bar refitted and a redraw.
void Fill(ProgramGrid& grid, const GeneratorResults::SourceRows& rows);
// Fills the grid from the source of a button both panels have (a bank 0..3, 10 the arpeggiator
// programs, 11 a category chosen from its menu); false for any other index, leaving the grid.
bool FillFromSource(ProgramGrid& grid, int index, GeneratorServices& links);

// The bank and program a grid row shows; none past the grid's rows.
struct Row {
    int64_t Bank = 0, Program = 0;
};
std::optional<Row> RowAt(const ProgramGrid& grid, int64_t row);
// A cell's text: the row's bank and number ("A: 001") in column 0, else the name nameOf
// gives the row's program; empty past the grid's rows.
std::string Caption(const ProgramGrid& grid, int64_t row, int64_t column,
                    const std::function<std::string(const Row& at)>& nameOf);

// The source button of that index in a row of them, or null.
CommandButton* ButtonAt(const std::map<int, CommandButton*>& buttons, int index);
}
