#include "banks/view/WriteProgContainer.h"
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
    ProgramCombo = new SkinnedList(this);
    ProgramCombo->setGeometry(20, 165, 368, 327);
    ProgramCombo->SetColumnCount(3);
    ProgramCombo->SetColumnWidths("60,170");
    BankCombo = new SkinnedList(this);
    BankCombo->setGeometry(100, 60, 288, 106);
    BankCombo->SetColumnCount(2);
    BankCombo->SetColumnWidths("38,*");
    for (int i = 0; i <= ProgramReceive::BankCount(session_); ++i)
        BankCombo->AddRow({std::to_string(i + 1), "BANK " + BankNaming::FormatBank(i)});
    BankCombo->SetListIndex(-1);
    QObject::connect(BankCombo, &Listbox::Change, this, [this] { ComboBnkChange(); });
    TextFit::Children(this);
    LayOutControls();
}

void WriteProgContainer::ComboBnkChange()
{
    const int b = BankCombo->ListIndex();
    if (b < 0)
        return;
    ProgramCombo->DeleteAllRows();
    for (int i = 0; i <= RunState::ProgramBound; ++i) {
        const auto& p = session_.Slot(b, i);
        ProgramCombo->AddRow({GeneratorResults::FormatPrg(b, i), p ? p->Name() : std::string(16, ' '),
                           p ? CategoryName(session_, p->Cat()) : std::string()});
    }
    ProgramCombo->SetListIndex(session_.Reception().CurrentProgram);
}

void WriteProgContainer::Fill()
{
    const auto& edit = session_.EditProgram();
    if (edit) {
        NameEdit->setText(QString::fromStdString(edit->TrimName()));
        SetCategory(edit->Cat());
    }
    BankCombo->SetListIndex(session_.Reception().CurrentBank);
    ComboBnkChange();
    ProgramCombo->SetListIndex(session_.Reception().CurrentProgram);
}

void WriteProgContainer::LayOutControls()
{
    BankCombo->setGeometry(BankCombo->x(), 60, BankCombo->width(), 22 * 4 + 2);
    FitProgramList(BankCombo->y() + BankCombo->height());
}

void WriteProgContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WriteProgContainer::Action()
{
    const int b = BankCombo->ListIndex(), p = ProgramCombo->ListIndex();
    const auto& edit = session_.EditProgram();
    if (b < 0 || p < 0 || !edit)
        return false;
    edit->SetName(NameEdit->text().toStdString());
    edit->SetCat(Category);
    ProgramSend::WriteToSlot(session_, *edit, b, p);
    BankSelection::SelectBankProgram(session_, b, p, false);
    session_.ProgramEdited();
    return true;
}
