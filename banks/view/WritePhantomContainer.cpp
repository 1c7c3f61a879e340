#include "banks/view/WritePhantomContainer.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "banks/WritePhantomStore.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/view/TextFit.h"
#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {
QFont Helvetica(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h, const char* colour)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(Helvetica(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}
}

WritePhantomContainer::WritePhantomContainer(EditSession& session, WritePhantomStore& store,
                                             std::function<void()> openCategoryMenu, QWidget* parent)
    : QWidget(parent), session_(session), openCategoryMenu_(std::move(openCategoryMenu)), store_(store)
{
    resize(409, 488);
    NameEdit = new QLineEdit(this);
    NameEdit->setGeometry(100, 0, 288, 24);
    NameEdit->setFont(Helvetica(14, true));
    NameEdit->setToolTip("Enter new patch name here");
    NameEdit->setStyleSheet("color: #FDFDFD; background: #080808; font-weight: bold;");
    Label3 = MakeLabel(this, "New Name:", 20, 4, 70, 16, "#F4F4F4");
    Label1 = MakeLabel(this, "Destination:", 20, 62, 72, 15, "#F7F7F7");
    Categ = new QLabel("Category", this);
    Categ->setGeometry(155, 29, 155, 22);
    Categ->setFont(Helvetica(12, true));
    Categ->setStyleSheet("color: #FF9200; font-weight: bold;");
    Categ->installEventFilter(this);
    Categ11 = MakeLabel(this, "Program Category:", 20, 29, 115, 22, "#F0F0F0");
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

void WritePhantomContainer::SetCategory(int category)
{
    Category = category;
    Categ->setText(QString::fromStdString(LibrarySink::Of(session_).CategoryName(category)));
    TextFit::Control(Categ);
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
    const int r = 22;
    const int top = BankCombo->y() + BankCombo->height();
    const int n = std::max(0, int((height() - top - 6) / double(r)));
    ProgramCombo->setGeometry(ProgramCombo->x(), top, ProgramCombo->width(), n * r + 2);
    // The chosen row stays in sight when the list gets shorter.
    if (QTreeWidgetItem* chosen = ProgramCombo->topLevelItem(ProgramCombo->ListIndex()))
        ProgramCombo->scrollToItem(chosen);
}

void WritePhantomContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WritePhantomContainer::StoreProgram()
{
    const int bank = store_.CurrentBank(), slot = store_.CurrentSlot();
    if (bank < 0 || slot < 0)
        return false;
    return store_.Store(NameEdit->text().toStdString(), Category, bank, slot);
}

bool WritePhantomContainer::eventFilter(QObject* o, QEvent* e)
{
    if (o == Categ && e->type() == QEvent::MouseButtonPress) {
        if (openCategoryMenu_)
            openCategoryMenu_();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
