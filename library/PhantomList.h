#pragma once
#include <QtCore/QObject>
#include <string>
#include <vector>

// The rows of a list the Phantom collection fills: cells of text and a row selection. The
// collection writes into it; a widget draws it and feeds the user's clicks back. Whoever
// follows it connects to its signals, tied to its own life.
class PhantomList : public QObject {
    Q_OBJECT
public:
    int RowCount() const { return int(rows_.size()); }
    void AddRow(const std::string& cell0);
    void SetCell(int row, int column, const std::string& text);
    std::string Cell(int row, int column) const;
    void DeleteAllRows();

    // First selected row, -1 when none.
    int ListIndex() const;
    // Selects that row alone (-1 clears the selection).
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool on);
    // The user's selection from the widget, as one change.
    void SetSelectedRows(const std::vector<int>& selected);

signals:
    // Whenever the selected row changes, also when the program changes it.
    void SelectionChanged();
    // After any change of rows, cells or selection (the widget repaints).
    void Changed();

private:
    struct Row {
        std::vector<std::string> Cells;
        bool Selected = false;
    };
    std::vector<Row> rows_;
    void NotifyChanged(int before);
};
