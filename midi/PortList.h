#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The list of MIDI port names of the setup window: one row per listed port, in
// the MIDI layer's order. Row r stands for port number r; the row shows r + 1.
// The rows carry no text of their own: the names live in PortName.
class PortList {
public:
    static constexpr int RowBound = 129;
    static constexpr int RowHeight = 22;

    std::array<std::string, RowBound + 1> PortName;

    int RowCount() const { return rows_; }
    // Chosen row, -1 when none.
    int ListIndex() const { return selected_; }
    // Chooses a row (-1: none); raises Change whenever the choice changes, by code or user.
    void SetListIndex(int row);
    // The user's click on a row: chooses it and raises Change, also when it was chosen
    // already (a click opens the row's port, the open one included).
    void Click(int row);
    // Last row showing name (letter case ignored), -1 when none.
    int RowOf(const std::string& name) const;
    void DeleteAllRows();
    // Appends a row showing name; a full list takes no more rows.
    void AddRow(const std::string& name);
    // Replace all rows by the names of a listing (at most PortNameBound of them); nothing chosen.
    void SetPorts(const std::vector<std::string>& names);

    // How one row is drawn.
    struct RowLook {
        bool Picture = false;          // unselected: the LCD strip picture as background
        uint32_t Background = 0;       // selected: solid fill
        bool Bold = false;
        uint32_t NumberColour = 0;
        uint32_t NameColour = 0;
        uint32_t Separator = 0x8F8F8F; // bottom pixel row
        std::string Number;            // row + 1 in decimal
        std::string Name;
    };
    RowLook RowDraw(bool selected, int row) const;
    // Space below the last row is filled with this.
    static constexpr uint32_t EmptyColour = 0x000000;

    // Selection changed.
    std::function<void()> Change;
    // Rows or selection changed: the view repaints.
    std::function<void()> Redraw;

private:
    int rows_ = 0;
    int selected_ = -1;
    void NotifyRedraw();
};
