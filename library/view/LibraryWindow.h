#pragma once
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class CatBox_Class;
class ListBox_ProgLib_Class;
class QLabel;
class QPushButton;

// The library window: the 32 category boxes, the library list of the current category and
// the library's commands (NEW, LOAD, SAVE, IMPORT). Reached from the editor's
// "Virir Bank Manager/Librarian" item until the bank window takes the librarian view over.
class LibraryWindow : public QWidget {
    Q_OBJECT
public:
    explicit LibraryWindow(QWidget* parent = nullptr);
    // The one window, made on first use.
    static LibraryWindow* Instance(bool create);
    static void ShowMe();

    // Refill the list from the current category, name it, redraw the boxes.
    void DISPLAY_CATS();
    void RenameCategory(const std::string& name, int category);

    ListBox_ProgLib_Class* LibGrid = nullptr;
    QLabel* CurCLab = nullptr;
    QLabel* NotifyT = nullptr;
    std::array<CatBox_Class*, 32> CatBox{};
    QPushButton *But_LibNew = nullptr, *But_LibLoad = nullptr, *But_LibSave = nullptr, *But_LibImport = nullptr;

    // The list's context menu and the category boxes' menu as item texts (for the view and tests).
    std::vector<std::string> ListMenuItems() const;
    void ListMenuChoice(int choice);
    // The same commands by name: copy, paste, cut, delete, rename, selectall (any case).
    void Execute_Com(const std::string& command);
    // Opens the rename dialog on a library entry (category, row).
    static inline std::function<void(int category, int row)> RenameItem;
    std::vector<std::string> CatMenuItems(int category) const;
    void CatMenuChoice(int category, int choice);
};
