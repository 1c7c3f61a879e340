#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EditSession;

// What the program search box knows without its screen: the names of every program of the
// user banks, the key (bank * 1000 + program) of each row, the lookup by text and the
// selection of a found program on the instrument.
class ProgramSearchList {
public:
    static constexpr int Capacity = 2561;
    // What a preparation lists: nothing (searching off) or every program of the user banks.
    enum class Scope { Off, UserBanks };

    // The names come from the session's bank memory.
    explicit ProgramSearchList(EditSession& session) : session_(session) {}

    const std::array<int64_t, Capacity>& RowKeys() const { return rowKeys_; }       // key of row r
    Scope SearchScope() const { return scope_; }                                     // scope of the last preparation
    const std::array<std::string, Capacity>& RowTexts() const { return rowTexts_; } // text of row r
    int64_t ListUBound() const { return listUBound_; }                             // last row of the last preparation

    struct Found {
        int64_t Bank = 0;
        int64_t Program = 0;
        std::string Name;
        bool operator==(const Found&) const = default;
    };

    // Fills the tables for the scope and returns the rows to list: every program of banks
    // 0..BankCount for the user banks, nothing when searching is off.
    std::vector<std::string> PrepareSearch(Scope scope);
    // First row whose text equals text, letter case ignored; -1 for none or an empty text.
    int64_t FindSelected(const std::string& text) const;
    // Selects the program of the row on the instrument and returns what Found reports;
    // nothing for row -1 or while searching is off.
    std::optional<Found> Search(int64_t row);

    // Code of a key as the search reads it: 3 Enter, 8 backspace, 9 tab, 13 Return,
    // 27 escape, 28..31 the arrows, 127 delete, else the first byte of its text.
    // Whether that key ends the search (127, or below 20).
    static bool ClosesSearch(int code);

private:
    EditSession& session_;
    std::array<int64_t, Capacity> rowKeys_{};
    Scope scope_ = Scope::Off;
    std::array<std::string, Capacity> rowTexts_;
    int64_t listUBound_ = 0;
};
