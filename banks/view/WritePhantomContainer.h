#pragma once
#include <QWidget>
#include <functional>

class EditSession;
class QLabel;
class QLineEdit;
class BankNameList;
class SkinnedList;
class WritePhantomStore;

// The write dialog's Phantom panel: the edit program into a slot of a Phantom bank, through
// the Phantom collection's WritePhantomStore. Its lists are bound only while the dialog lives.
class WritePhantomContainer : public QWidget {
public:
    // openCategoryMenu: what a press on the category label opens (the editor's category menu).
    WritePhantomContainer(EditSession& session, WritePhantomStore& store, std::function<void()> openCategoryMenu,
                          QWidget* parent = nullptr);

    int Category = 0;
    QLineEdit* NameEdit;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Categ;
    QLabel* Categ11;
    BankNameList* BankCombo;
    SkinnedList* ProgramCombo;

    void Fill();
    void SetCategory(int category);
    void LayOutControls();
    // True when the collection stored the program.
    bool StoreProgram();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BankChanged();
    EditSession& session_;
    std::function<void()> openCategoryMenu_;
    WritePhantomStore& store_;
};
