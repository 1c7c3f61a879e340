/*
 * Lets the user pick a bank and slot of the Phantom store and writes the program there under the
 * typed name and category. The store holds the current bank and slot; the lists write each choice
 * into it, and StoreProgram reads the target from it, not from the lists. Since filling a list can
 * change that record, the methods copy what they need before touching rows.
 */
#include "banks/view/WritePhantomContainer.h"
#include "model/ProgramNameText.h"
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
    bankCombo_ = new BankNameList(this);
    bankCombo_->setGeometry(100, 60, 288, 90);
    bankCombo_->SetColumnCount(2);
    bankCombo_->SetColumnWidths("38,*");
    programCombo_ = new SkinnedList(this);
    programCombo_->setGeometry(20, 150, 368, 332);
    programCombo_->SetColumnCount(3);
    programCombo_->SetColumnWidths("38,200,*");
    programCombo_->SetMultipleSelection(true);
    QObject::connect(bankCombo_, &Listbox::Change, this, [this] { BankChanged(); });
    QObject::connect(programCombo_, &Listbox::Change, this,
                     [this] { store_.SetCurrent(store_.CurrentBank(), programCombo_->ListIndex()); });
    TextFit::Children(this);
}

void WritePhantomContainer::BankChanged()
{
    const int b = bankCombo_->ListIndex();
    if (b < 0)
        return;
    // The slot chosen stays chosen in the new bank.
    const int slot = store_.CurrentSlot();
    // The slot is copied before this because the program list's Change handler overwrites it in
    // the store.
    programCombo_->DeleteAllRows();
    const auto names = store_.ProgramNames(b);
    const auto categories = store_.ProgramCategories(b);
    for (size_t i = 0; i < names.size(); ++i) {
        std::string number = std::to_string(i);
        // Pads to three digits: 7 becomes 007 and 42 becomes 042. The size test keeps the unsigned
        // subtraction from wrapping for longer numbers.
        number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
        // The list of categories may be shorter than the names; those rows get a blank category.
        programCombo_->AddRow({number, names[i], i < categories.size() ? categories[i] : std::string()});
    }
    programCombo_->SetListIndex(slot);
    // Records the row the list really took, which need not be the slot asked for.
    store_.SetCurrent(b, programCombo_->ListIndex());
}

void WritePhantomContainer::Fill()
{
    // Without an edit program the name and category stay as they are; the lists are filled
    // regardless.
    if (auto& edit = session_.EditProgram()) {
        nameEdit_->setText(ProgramNameText::Shown(edit->TrimName()));
        SetCategory(edit->Cat());
    }
    bankCombo_->DeleteAllRows();
    const auto banks = store_.BankNames();
    for (size_t i = 0; i < banks.size(); ++i)
        bankCombo_->AddRow({std::to_string(i + 1) + ".", banks[i]});
    const int prog = store_.CurrentSlot();
    // No bank chosen yet, or one that is gone: the first.
    const int current = store_.CurrentBank();
    // With 5 banks, a current bank of 7 or -1 becomes 0, while 4 is kept.
    const int bank = current >= 0 && current < bankCombo_->ListCount() ? current : 0;
    bankCombo_->SetListIndex(bank);
    // Called directly so the programs are loaded whether or not setting the index raised Change.
    BankChanged();
    programCombo_->SetListIndex(prog);
    store_.SetCurrent(bankCombo_->ListIndex(), programCombo_->ListIndex());
}

void WritePhantomContainer::LayOutControls()
{
    FitProgramList(bankCombo_->y() + bankCombo_->height());
}

void WritePhantomContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WritePhantomContainer::StoreProgram()
{
    const int bank = store_.CurrentBank(), slot = store_.CurrentSlot();
    // A negative index means nothing is chosen, and the store isn't called.
    if (bank < 0 || slot < 0)
        return false;
    return store_.Store(ProgramNameText::ToBytes(nameEdit_->text()), category_, bank, slot);
}
