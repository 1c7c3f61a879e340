#pragma once
#include "banks/view/WriteContainer.h"

class BankNameList;
class WritePhantomStore;

// The write dialog's Phantom panel: the edit program into a slot of a Phantom bank, through
// the Phantom collection's WritePhantomStore. Its lists are bound only while the dialog lives.
class WritePhantomContainer : public WriteContainer {
public:
    // openCategoryMenu: what a press on the category label opens (the editor's category menu).
    WritePhantomContainer(EditSession& session, WritePhantomStore& store, std::function<void()> openCategoryMenu,
                          QWidget* parent = nullptr);

    BankNameList* BankCombo() const { return bankCombo_; }

    void Fill();
    void LayOutControls();
    // True when the collection stored the program.
    bool StoreProgram();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    BankNameList* bankCombo_;
    void BankChanged();
    WritePhantomStore& store_;
};
