#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The list of MIDI port names of the setup window: one row per listed port, in
// the MIDI layer's order. Row r stands for port number r; the row shows r + 1.
// The rows carry no text of their own: the names live in the list (PortName).
class PortList {
public:
    static constexpr int RowBound = 129;
    static constexpr int RowHeight = 22;

    // change: raised whenever the choice changes (see SetListIndex, Click).
    explicit PortList(std::function<void()> change = {}) : change_(std::move(change)) {}

    // The port name row r shows (0 <= r < RowCount()).
    const std::string& PortName(int row) const { return portNames_[size_t(row)]; }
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

    // Rows or selection changed: the view repaints (none: nobody is told).
    void OnRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

private:
    std::array<std::string, RowBound + 1> portNames_;
    std::function<void()> change_;
    std::function<void()> redraw_;
    int rows_ = 0;
    int selected_ = -1;
    void NotifyRedraw();
};
