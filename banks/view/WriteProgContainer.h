#pragma once
#include "banks/view/WriteContainer.h"

// The write dialog's bank panel: new name, category, destination bank and slot. Action
// renames and recategorises the edit program and writes it into the chosen slot.
class WriteProgContainer : public WriteContainer {
public:
    // openCategoryMenu: what a press on the category label opens (the editor's category menu).
    WriteProgContainer(EditSession& session, std::function<void()> openCategoryMenu, QWidget* parent = nullptr);

    SkinnedList* BankCombo() const { return bankCombo_; }

    // Takes the edit program's name and category and the current bank and program.
    void Fill();
    void LayOutControls();
    // False when no slot is chosen: then nothing is stored or sent.
    bool Action();
    void ComboBnkChange();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    SkinnedList* bankCombo_;
};
