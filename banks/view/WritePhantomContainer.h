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
    WritePhantomContainer(EditSession& session, WritePhantomStore& store, QWidget* parent = nullptr);

    int Category = 0;
    QLineEdit* NameEdit;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Categ;
    // The category menu a press on Categ opens (the write dialog's, given by the dialog).
    std::function<void()> OpenCategoryMenu;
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
    WritePhantomStore& store_;
};
