/*
 * Lets the user pick a slot of the instrument's banks and writes the edit program there. Choosing
 * a bank refills the program list from the session, and Fill starts from the instrument's current
 * bank and program. Rows match slot numbers one to one, so Action can pass the list indexes
 * straight on as bank and program.
 */
#include "banks/view/WriteProgContainer.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/ProgramSend.h"
#include "midi/BankNaming.h"
#include "midi/BankSelection.h"
#include "model/GeneratorResults.h"
#include "controls/view/SkinnedList.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/view/TextFit.h"
#include <QLineEdit>

namespace {
// The category's name in the library; empty while there is no library.
std::string CategoryName(EditSession& session, int category)
{
    return session.Library().CategoryName(category);
}

constexpr WriteContainer::Look BankLook{"#F5F5F5", "#0C0C0C", "#F4F4F4", "#F4F4F4", "#F4F4F4", 61};
}

WriteProgContainer::WriteProgContainer(EditSession& session, std::function<void()> openCategoryMenu, QWidget* parent)
    : WriteContainer(session, std::move(openCategoryMenu), BankLook, parent)
{
    resize(414, 488);
    programCombo_ = new SkinnedList(this);
    programCombo_->setGeometry(20, 165, 368, 327);
    programCombo_->SetColumnCount(3);
    programCombo_->SetColumnWidths("60,170");
    bankCombo_ = new SkinnedList(this);
    bankCombo_->setGeometry(100, 60, 288, 106);
    bankCombo_->SetColumnCount(2);
    bankCombo_->SetColumnWidths("38,*");
    // BankCount is the last bank's index, hence the inclusive loop. The first column counts from
    // 1, the row index from 0.
    for (int i = 0; i <= ProgramReceive::BankCount(session_); ++i)
        bankCombo_->AddRow({std::to_string(i + 1), "BANK " + BankNaming::FormatBank(i)});
    // Cleared before the handler is connected, so the program list stays empty until Fill.
    bankCombo_->SetListIndex(-1);
    QObject::connect(bankCombo_, &Listbox::Change, this, [this] { ComboBnkChange(); });
    TextFit::Children(this);
    LayOutControls();
}

void WriteProgContainer::ComboBnkChange()
{
    const int b = bankCombo_->ListIndex();
    if (b < 0)
        return;
    programCombo_->DeleteAllRows();
    for (int i = 0; i <= RunState::ProgramBound; ++i) {
        const auto& p = session_.Slot(b, i);
        // An empty slot still gets a row, with 16 spaces for a name; skipping it would shift every
        // later row away from its slot number.
        programCombo_->AddRow({GeneratorResults::FormatPrg(b, i), p ? ProgramNameText::ShownUtf8(p->Name()) : std::string(16, ' '),
                           p ? CategoryName(session_, p->Cat()) : std::string()});
    }
    // Each bank change preselects the instrument's current program number, not the row chosen
    // before.
    programCombo_->SetListIndex(session_.Reception().CurrentProgram());
}

void WriteProgContainer::Fill()
{
    const auto& edit = session_.EditProgram();
    if (edit) {
        nameEdit_->setText(ProgramNameText::Shown(edit->TrimName()));
        SetCategory(edit->Cat());
    }
    bankCombo_->SetListIndex(session_.Reception().CurrentBank());
    // Loads the programs even if setting the bank index raised no Change.
    ComboBnkChange();
    programCombo_->SetListIndex(session_.Reception().CurrentProgram());
}

void WriteProgContainer::LayOutControls()
{
    // Four rows of 22 plus 2 make 90, so the program list begins at y 150. It is placed from this
    // list's new bottom edge, so the order matters.
    bankCombo_->setGeometry(bankCombo_->x(), 60, bankCombo_->width(), 22 * 4 + 2);
    FitProgramList(bankCombo_->y() + bankCombo_->height());
}

void WriteProgContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WriteProgContainer::Action()
{
    const int b = bankCombo_->ListIndex(), p = programCombo_->ListIndex();
    const auto& edit = session_.EditProgram();
    // All checks come before the first change, so a refused write leaves the edit program
    // untouched.
    if (b < 0 || p < 0 || !edit)
        return false;
    // The edit program itself takes the new name and category, and must do so before WriteToSlot
    // gets it. The written slot is then selected, and the session is told of the edit last.
    edit->SetName(ProgramNameText::ToBytes(nameEdit_->text()));
    edit->SetCat(category_);
    ProgramSend::WriteToSlot(session_, *edit, b, p);
    BankSelection::SelectBankProgram(session_, b, p, false);
    session_.ProgramEdited();
    return true;
}
