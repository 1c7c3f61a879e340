#include "banks/view/WritePhantomContainer.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "banks/WritePhantomStore.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include "model/Program.h"
#include "model/view/TextFit.h"
#include <QLineEdit>

namespace {
constexpr WriteContainer::Look PhantomLook{"#FDFDFD", "#080808", "#F4F4F4", "#F7F7F7", "#F0F0F0", 62};
}

WritePhantomContainer::WritePhantomContainer(EditSession& session, WritePhantomStore& store,
                                             std::function<void()> openCategoryMenu, QWidget* parent)
    : WriteContainer(session, std::move(openCategoryMenu), PhantomLook, parent), store_(store)
{
    resize(409, 488);
    BankCombo = new BankNameList(this);
    BankCombo->setGeometry(100, 60, 288, 90);
    BankCombo->SetColumnCount(2);
    BankCombo->SetColumnWidths("38,*");
    ProgramCombo = new SkinnedList(this);
    ProgramCombo->setGeometry(20, 150, 368, 332);
    ProgramCombo->SetColumnCount(3);
    ProgramCombo->SetColumnWidths("38,200,*");
    ProgramCombo->SetMultipleSelection(true);
    QObject::connect(BankCombo, &Listbox::Change, this, [this] { BankChanged(); });
    QObject::connect(ProgramCombo, &Listbox::Change, this,
                     [this] { store_.SetCurrent(store_.CurrentBank(), ProgramCombo->ListIndex()); });
    TextFit::Children(this);
}

void WritePhantomContainer::BankChanged()
{
    const int b = BankCombo->ListIndex();
    if (b < 0)
        return;
    // The slot chosen stays chosen in the new bank.
    const int slot = store_.CurrentSlot();
    ProgramCombo->DeleteAllRows();
    const auto names = store_.ProgramNames(b);
    const auto categories = store_.ProgramCategories(b);
    for (size_t i = 0; i < names.size(); ++i) {
        std::string number = std::to_string(i);
        number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
        ProgramCombo->AddRow({number, names[i], i < categories.size() ? categories[i] : std::string()});
    }
    ProgramCombo->SetListIndex(slot);
    store_.SetCurrent(b, ProgramCombo->ListIndex());
}

void WritePhantomContainer::Fill()
{
    if (auto& edit = session_.EditProgram()) {
        NameEdit->setText(QString::fromStdString(edit->TrimName()));
        SetCategory(edit->Cat());
    }
    BankCombo->DeleteAllRows();
    const auto banks = store_.BankNames();
    for (size_t i = 0; i < banks.size(); ++i)
        BankCombo->AddRow({std::to_string(i + 1) + ".", banks[i]});
    const int prog = store_.CurrentSlot();
    // No bank chosen yet, or one that is gone: the first.
    const int current = store_.CurrentBank();
    const int bank = current >= 0 && current < BankCombo->ListCount() ? current : 0;
    BankCombo->SetListIndex(bank);
    BankChanged();
    ProgramCombo->SetListIndex(prog);
    store_.SetCurrent(BankCombo->ListIndex(), ProgramCombo->ListIndex());
}

void WritePhantomContainer::LayOutControls()
{
    FitProgramList(BankCombo->y() + BankCombo->height());
}

void WritePhantomContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WritePhantomContainer::StoreProgram()
{
    const int bank = store_.CurrentBank(), slot = store_.CurrentSlot();
    if (bank < 0 || slot < 0)
        return false;
    return store_.Store(NameEdit->text().toStdString(), Category, bank, slot);
}
