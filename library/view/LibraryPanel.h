#pragma once
#include "controls/view/ListHolder.h"
#include "controls/view/Listbox.h"
#include "library/view/CategoryBox.h"
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

class ArrowButton;
class EditSession;
class LedCheckClassLb;
class LibraryList;
class ProgramDrag;
class ProgramLibrary;
class QLabel;
class QLineEdit;
class ToolBarButtonView;

// The librarian panel: the current bank's programs on the left with the bank transfer and
// bank buttons, two arrows that copy between bank and library, the 32 category boxes, and the
// library list of the current category with the library buttons. The bank window holds it.
class LibraryPanelServices;

class LibraryPanel : public QWidget, private CategoryBox::Source {
    Q_OBJECT
public:
    // The bank list lives with the bank window's lists; app/ makes it and reaches its own
    // operations, handed to the panel when it is made. Make gets the panel's answers to the
    // list's questions and what a drag of its rows carries.
    class PrgGridOps {
    public:
        virtual ~PrgGridOps() = default;
        virtual Listbox* Make(QWidget* parent, const ListHolder& holder, Listbox::RowDrag drag) = 0;
        // Selects the row without treating it as the user's choice (nothing is sent).
        virtual void SetListIndex(Listbox* list, int row) = 0;
    };
    // library and drag: the session's.
    LibraryPanel(EditSession& session, ProgramLibrary& library, ProgramDrag& drag, LibraryPanelServices& ops, PrgGridOps& grid,
                 QWidget* parent = nullptr);
    ~LibraryPanel() override;


    // Members.
    Listbox* PrgGrid() const { return prgGrid_; }
    LibraryList* LibGrid() const { return libGrid_; }
    QLabel* CategoryLabel() const { return categoryLabel_; }
    ToolBarButtonView* BankNo(int index) const { return bankNo_.at(size_t(index)); }

    // Bank side.
    bool PrgGridIsAuto() const;
    void PrgGridMouseEnter();
    int PrgGridGetParentLeft() const;
    int TopOnScreen() const;
    bool PrgGridKeyDown(const std::string& key);
    void BankNoChanged(int index);

    // Arrows.
    void ButArrowToLibMouseEnter();
    void ButArrowToLibAction();
    void ButArrowToBankMouseEnter();
    void ButArrowToBankAction();
    void NotifyTextMouseEnter();
    void AddFromBankToLib();

    // Library side.
    int LibGridGetCurProgram() const;
    int LibGridGetParentHeight() const;
    bool LibGridIsAuto() const;
    void LibraryAutoLoadClicked();

    // Category boxes (i: the box's index).
    void CatBoxMouseDownName(int i);
    void CatBoxMouseDownNum(int i);
    void CatBoxNotify(int i, const std::string& text);
    void CatBoxPopUpName(int i, int x, int y);
    void CatBoxDropObject(int i, const std::string& text);
    // The category menu's texts for box i, and the action for a chosen position.
    std::vector<std::string> CatMenuItems(int i) const;
    void CatMenuChoice(int i, int position);

    // Rename.
    void CatTextShow();
    void CatTextHide();
    bool CatTextKeyDown(int key);
    void RenameCategory(const std::string& name, int category);

    // The library list's context menu (eleven texts) and its commands by position.
    std::vector<std::string> ListMenuItems() const;
    void ListMenuChoice(int choice);

    // Display and layout.
    void EventOpen();
    void EventActivate();
    void ShowCurrentBank();
    void ShowCurrentCategory();
    void ResizeMe();
    // Marks the current bank on the bank buttons.
    void MarkBank(int bank);
    // A running import's count in the status line ("-" again once all are in); the window
    // draws it and keeps drawing, but takes no input until the import ends.
    void ShowImportProgress(int64_t done, int64_t total);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // What the category boxes show.
    std::string Caption(int category) const override;
    std::string ItemCount(int category) const override;
    uint32_t BackColor() const override;
    int CurrentCategory() const override;

    // The panel as each of its two lists asks it: the bank list follows "Use Loaded Data", the
    // library list "Auto Audition".
    class BankListHolder final : public ListHolder {
    public:
        explicit BankListHolder(const LibraryPanel& panel) : panel_(panel) {}
        bool IsAuto() const override { return panel_.PrgGridIsAuto(); }
        int ParentLeft() const override { return panel_.PrgGridGetParentLeft(); }
        int ParentTop() const override { return panel_.TopOnScreen(); }

    private:
        const LibraryPanel& panel_;
    };
    class LibraryListHolder final : public ListHolder {
    public:
        explicit LibraryListHolder(const LibraryPanel& panel) : panel_(panel) {}
        bool IsAuto() const override { return panel_.LibGridIsAuto(); }
        int ParentLeft() const override { return panel_.PrgGridGetParentLeft(); }
        int ParentTop() const override { return panel_.TopOnScreen(); }

    private:
        const LibraryPanel& panel_;
    };

    int categoryToChange_ = 0;
    EditSession& session_;
    ProgramLibrary& library_;
    ProgramDrag& drag_;
    LibraryPanelServices& ops_;
    PrgGridOps& grid_;
    BankListHolder bankListHolder_{*this};
    LibraryListHolder libraryListHolder_{*this};
    ToolBarButtonView* MakeButton(int left, int top, int width, const std::string& caption, std::function<void()> changed);
    void PlaceColumn();

    ToolBarButtonView *transmitBankButton_ = nullptr, *receiveBankButton_ = nullptr, *loadDataButton_ = nullptr, *saveBankButton_ = nullptr;
    LedCheckClassLb *bankAutoLoadSwitch_ = nullptr, *libraryAutoLoadSwitch_ = nullptr;
    Listbox* prgGrid_ = nullptr;
    ArrowButton *arrowToLib_ = nullptr, *arrowToBank_ = nullptr;
    QLabel *notifyText_ = nullptr, *categoryLabel_ = nullptr, *stat_ = nullptr;
    LibraryList* libGrid_ = nullptr;
    ToolBarButtonView *addCurrentButton_ = nullptr, *newLibraryButton_ = nullptr, *loadLibraryButton_ = nullptr, *saveLibraryButton_ = nullptr,
                 *importLibraryButton_ = nullptr;
    std::array<CategoryBox*, 32> catBox_{};
    std::array<ToolBarButtonView*, 4> bankNo_{};
    QLineEdit* catText_ = nullptr;
    bool opened_ = false;
};
