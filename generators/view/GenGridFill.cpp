/*
 * Loads a program grid from the source behind a button index and reads its rows back as bank and
 * program pairs. FillFromSource picks the source and passes its rows to Fill. Caption reads
 * through RowAt, so a row past the end becomes an empty text instead of a bad index.
 */
#include "generators/view/GenGridFill.h"
#include "controls/ProgramGrid.h"
#include "model/GeneratorResults.h"

namespace GenGridFill {
void Fill(ProgramGrid& grid, const GeneratorResults::SourceRows& rows)
{
    grid.SetRows(rows.Banks, rows.Programs);
    grid.ResetTopIndex();
}

bool FillFromSource(ProgramGrid& grid, int index, GeneratorServices& links)
{
    if (index >= 0 && index <= 3)
        Fill(grid, GeneratorResults::PopulateBank(index));
    else if (index == 10)
        Fill(grid, GeneratorResults::PopulateArp(links));
    else if (index == 11) {
        // A menu closed without a choice leaves the grid as it was.
        if (auto rows = GeneratorResults::PopulateCatMenu(links))
            Fill(grid, *rows);
    } else
        return false;
    return true;
}

std::optional<Row> RowAt(const ProgramGrid& grid, int64_t row)
{
    // Banks and Programs are separate lists, so the row must fit both; a selection of -1 gives
    // none.
    if (row < 0 || row >= int64_t(grid.Programs().size()) || row >= int64_t(grid.Banks().size()))
        return std::nullopt;
    return Row{grid.Banks()[size_t(row)], grid.Programs()[size_t(row)]};
}

std::string Caption(const ProgramGrid& grid, int64_t row, int64_t column,
                    const std::function<std::string(const Row& at)>& nameOf)
{
    const auto at = RowAt(grid, row);
    if (!at)
        return {};
    if (column == 0)
        return GeneratorResults::FormatPrg(int(at->Bank), int(at->Program));
    return nameOf(*at);
}

CommandButton* ButtonAt(const std::map<int, CommandButton*>& buttons, int index)
{
    const auto it = buttons.find(index);
    return it == buttons.end() ? nullptr : it->second;
}
}
