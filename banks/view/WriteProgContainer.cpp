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
#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {
// The category's name in the library; empty while there is no library.
std::string CategoryName(EditSession& session, int category)
{
    return LibrarySink::Of(session).CategoryName(category);
}

QFont Helvetica(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* MakeLabel(QWidget* parent, const char* text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(Helvetica(12));
    l->setStyleSheet("color: #F4F4F4;");
    return l;
}
}

WriteProgContainer::WriteProgContainer(EditSession& session, std::function<void()> openCategoryMenu, QWidget* parent)
    : QWidget(parent), session_(session), openCategoryMenu_(std::move(openCategoryMenu))
{
    resize(414, 488);
    NameEdit = new QLineEdit(this);
    NameEdit->setGeometry(100, 0, 288, 24);
    NameEdit->setFont(Helvetica(14, true));
    NameEdit->setToolTip("Enter new patch name here");
    NameEdit->setStyleSheet("color: #F5F5F5; background: #0C0C0C; font-weight: bold;");
    Label3 = MakeLabel(this, "New Name:", 20, 4, 70, 16);
    Label1 = MakeLabel(this, "Destination:", 20, 61, 72, 15);
    ProgramCombo = new SkinnedList(this);
    ProgramCombo->setGeometry(20, 165, 368, 327);
    ProgramCombo->SetColumnCount(3);
    ProgramCombo->SetColumnWidths("60,170");
    Categ = new QLabel("Category", this);
    Categ->setGeometry(155, 29, 155, 22);
    Categ->setFont(Helvetica(12, true));
    // Orange on the window's near-black in either appearance, so it stays readable.
    Categ->setStyleSheet("color: #FF9200; font-weight: bold;");
    Categ->installEventFilter(this);
    Categ11 = MakeLabel(this, "Program Category:", 20, 29, 115, 22);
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

void WriteProgContainer::SetCategory(int category)
{
    Category = category;
    Categ->setText(QString::fromStdString(CategoryName(session_, category)));
    TextFit::Control(Categ);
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
    const int r = 22;
    BankCombo->setGeometry(BankCombo->x(), 60, BankCombo->width(), r * 4 + 2);
    const int top = BankCombo->y() + BankCombo->height();
    const int n = std::max(0, int((height() - top - 6) / double(r)));
    ProgramCombo->setGeometry(ProgramCombo->x(), top, ProgramCombo->width(), n * r + 2);
    // The chosen row stays in sight when the list gets shorter.
    if (QTreeWidgetItem* chosen = ProgramCombo->topLevelItem(ProgramCombo->ListIndex()))
        ProgramCombo->scrollToItem(chosen);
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

bool WriteProgContainer::eventFilter(QObject* o, QEvent* e)
{
    if (o == Categ && e->type() == QEvent::MouseButtonPress) {
        if (openCategoryMenu_)
            openCategoryMenu_();
        return true;
    }
    return QWidget::eventFilter(o, e);
}
