#pragma once
#include "controls/view/Listbox.h"
#include <memory>
#include <string>
#include <vector>

class BankWriteViews;
class EditSession;
class ListHolder;
class Program;

// The 128 programs of the current bank in the librarian view. Rows hold no data: each is
// drawn from the bank memory at paint time. Choosing a row makes it current and selects it
// on the instrument (or sends it to the edit buffer when its holder's switch says so); the
// context menu copies, pastes, renames or initializes the selection.
class LibrarianBankList : public Listbox {
public:
    class Hooks;
    // holder: the panel the list is shown in.
    LibrarianBankList(EditSession& session, Hooks& hooks, const ListHolder& holder, RowDrag drag, QWidget* parent = nullptr);

    // Services owned elsewhere (the library's copy buffer, the rename dialog, the pop-up
    // menu), handed to the list by app/ when it makes it.
    class Hooks {
    public:
        virtual ~Hooks() = default;
        virtual void CopyClear() = 0;
        virtual void CopyAdd(const Program& program) = 0;
        virtual int CopyCount() = 0;
        virtual std::string CopyRangeString() = 0;              // CopyRangeString(true)
        virtual void CopyPasteToBank(int bank, int first) = 0; // CopyPasteToBank
        virtual void Rename(std::shared_ptr<Program> program, int bank, int slot) = 0;
        // Shows items at (x, y) on the screen; the chosen index or -1.
        virtual int PopMenu(const std::vector<std::string>& items, int x, int y) = 0;
        // The write spool's window, which initializes the chosen slots.
        virtual BankWriteViews& WriteViews() = 0;
    };

    bool Assert() const; // a row is selected
    std::vector<int> GetSelected() const;
    void SelectRowsQuietly(const std::vector<int>& rows);
    void SetListIndexQuietly(int row);
    void RefreshMe();
    void Action(int row);
    bool PopUp(int x, int y);
    std::string GetFunctionString(int k);
    void ExecuteMe(int k);
    void ExeCopyFromBank();
    void ExePasteToBank();
    void ExeRenameProgram();
    void ExeInitializeInBank();

protected:
    void EventOpen() override;
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool ignoreSelection_ = false;
    EditSession& session_;
    Hooks& hooks_;
    const ListHolder& holder_;
    std::vector<std::string> MenuItems();
    void PaintRow(QPainter& g, QSize cell, int row, bool selected) const;
};
