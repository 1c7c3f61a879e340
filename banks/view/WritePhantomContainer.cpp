#include "banks/BankLists.h"
#include "banks/view/WritePhantomContainer.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "banks/WritePhantomChoice.h"
#include "banks/WritePhantomStore.h"
#include "controls/view/BankNameList.h"
#include "controls/view/SkinnedList.h"
#include "model/Program_Hooks.h"
#include "model/Program.h"
#include "model/view/TextFit.h"
#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>

namespace {
QFont Helvetica(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const char* text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(Helvetica(12));
    l->setStyleSheet("color: #F4F4F4;");
    return l;
}
}

WritePhantomContainer::WritePhantomContainer(EditSession& session, WritePhantomStore& store, QWidget* parent)
    : QWidget(parent), session_(session), store_(store), choice_(WritePhantomChoice::Of(session))
{
    resize(409, 488);
    sper = new QLineEdit(this);
    sper->setGeometry(100, 0, 288, 24);
    sper->setFont(Helvetica(14, true));
    sper->setStyleSheet("color: #F5F5F5; background: #0C0C0C; font-weight: bold;");
    Label3 = label(this, "New Name:", 20, 4, 70, 16);
    Label1 = label(this, "Destination:", 20, 61, 72, 15);
    Categ = new QLabel("Category", this);
    Categ->setGeometry(155, 29, 155, 22);
    Categ->setFont(Helvetica(12, true));
    Categ->setStyleSheet("color: #FF9200; font-weight: bold;");
    Categ->installEventFilter(this);
    Categ11 = label(this, "Program Category:", 20, 29, 115, 22);
    Combo_Bank = new BankNameList(this);
    Combo_Bank->setGeometry(100, 60, 288, 90);
    Combo_Bank->SetColumnCount(2);
    Combo_Bank->SetColumnWidths("38,*");
    Combo_Prog = new SkinnedList(this);
    Combo_Prog->setGeometry(20, 150, 368, 332);
    Combo_Prog->SetColumnCount(3);
    Combo_Prog->SetColumnWidths("38,200,*");
    QObject::connect(Combo_Bank, &Listbox::Change, this, [this] { BankChanged(); });
    QObject::connect(Combo_Prog, &Listbox::Change, this, [this] { choice_.phan_PROG = Combo_Prog->ListIndex(); });
    TextFit::Children(this);
}

void WritePhantomContainer::BankChanged()
{
    const int b = Combo_Bank->ListIndex();
    if (b < 0)
        return;
    choice_.phan_BANK = b;
    Combo_Prog->DeleteAllRows();
    const auto names = store_.ProgramNames(b);
    const auto categories = store_.ProgramCategories(b);
    for (size_t i = 0; i < names.size(); ++i) {
        std::string number = std::to_string(i);
        number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
        Combo_Prog->AddRow({number, names[i], i < categories.size() ? categories[i] : std::string()});
    }
}

void WritePhantomContainer::SetCategory(int category)
{
    categX = category;
    Categ->setText(QString::fromStdString(Program_Hooks::Library().CategoryName(category)));
    TextFit::Control(Categ);
}

void WritePhantomContainer::Fill()
{
    if (auto& edit = session_.EditProgram()) {
        sper->setText(QString::fromStdString(edit->TrimName()));
        SetCategory(edit->Cat());
    }
    Combo_Bank->DeleteAllRows();
    const auto banks = store_.BankNames();
    for (size_t i = 0; i < banks.size(); ++i)
        Combo_Bank->AddRow({std::to_string(i + 1) + ".", banks[i]});
    const int prog = choice_.phan_PROG;
    // No bank chosen yet, or one that is gone: the first.
    const int bank = choice_.phan_BANK >= 0 && choice_.phan_BANK < Combo_Bank->ListCount() ? choice_.phan_BANK : 0;
    Combo_Bank->SetListIndex(bank);
    BankChanged();
    Combo_Prog->SetListIndex(prog);
}

void WritePhantomContainer::LayOutControls()
{
    const int r = 22;
    const int top = Combo_Bank->y() + Combo_Bank->height();
    const int n = std::max(0, int((height() - top - 6) / double(r)));
    Combo_Prog->setGeometry(Combo_Prog->x(), top, Combo_Prog->width(), n * r + 2);
}

void WritePhantomContainer::resizeEvent(QResizeEvent*) { LayOutControls(); }

bool WritePhantomContainer::action()
{
    if (choice_.phan_BANK < 0 || choice_.phan_PROG < 0)
        return false;
    return store_.Store(sper->text().toStdString(), categX, choice_.phan_BANK, choice_.phan_PROG);
}

bool WritePhantomContainer::eventFilter(QObject* o, QEvent* e)
{
    if (o == Categ && e->type() == QEvent::MouseButtonPress) {
        BankLists::PopCatMenu(session_, "WR", 0, 0);
        return true;
    }
    return QWidget::eventFilter(o, e);
}
