/*
 * Places the bank lists panel and the category view beside each other and decides how much of them
 * shows. A change of layout follows one path: Current reads the widgets into a ContainerViews, a
 * BankPanelsLayout function works on it, Apply writes the geometry back, and ShowWhatFits then
 * hides what the window would cut. ShowWhatFits does nothing until Open has run, which happens at
 * the first showEvent at the latest.
 */
#include "banks/view/BankViewPanel.h"
#include "banks/view/UserBanksPanel.h"
#include <QtGui/QPainter>

BankViewPanel::BankViewPanel(EditSession& session, BankViewLinks& links, QWidget* parent) : QWidget(parent)
{
    setGeometry(32, 32, 535, 476);
    setFocusPolicy(Qt::NoFocus);
    const BankPanelsLayout::ContainerViews v = BankPanelsLayout::InitialViews();
    bankHolder_ = new UserBanksPanel(session, links, this);
    bankHolder_->setObjectName("BankHolder");
    catBank_ = links.MakeCatBank(this);
    if (!catBank_)
        catBank_ = new QWidget(this);
    catBank_->setParent(this);
    catBank_->setObjectName("CatBank");
    catBank_->setFocusPolicy(Qt::NoFocus);
    bankHolder_->setGeometry(v.Bank.Left, v.Bank.Top, v.Bank.Width, v.Bank.Height);
    catBank_->setGeometry(v.Cat.Left, v.Cat.Top, v.Cat.Width, v.Cat.Height);
    bankHolder_->setVisible(v.Bank.Visible);
    catBank_->setVisible(v.Cat.Visible);
}

BankPanelsLayout::ContainerViews BankViewPanel::Current() const
{
    auto box = [](const QWidget* w) {
        // isHidden, not isVisible: a view still counts as shown while the panel itself or its
        // window is hidden.
        return BankPanelsLayout::Box{w->x(), w->y(), w->width(), w->height(), !w->isHidden()};
    };
    return {box(bankHolder_), box(catBank_)};
}

void BankViewPanel::Apply(const BankPanelsLayout::ContainerViews& v)
{
    bankHolder_->setGeometry(v.Bank.Left, v.Bank.Top, v.Bank.Width, v.Bank.Height);
    catBank_->setGeometry(v.Cat.Left, v.Cat.Top, v.Cat.Width, v.Cat.Height);
}

void BankViewPanel::ResizeMe()
{
    auto v = Current();
    BankPanelsLayout::ResizeMe(v, height());
    Apply(v);
    ShowWhatFits();
}

void BankViewPanel::ShowWhatFits()
{
    // Pending resize and move events arrive before the first showEvent, when bankHolder_ has not
    // yet set its width.
    if (!opened_)
        return;
    const QWidget* w = window();
    // The window's right edge in this panel's coordinates: a window 1000 wide with the panel at
    // 328 gives 672.
    const int right = w == this ? width() : w->width() - mapTo(w, QPoint(0, 0)).x();
    auto v = Current();
    const int room = BankPanelsLayout::FitWithin(v, right, bankHolder_->LayoutWidth());
    Apply(v);
    catBank_->setVisible(v.Cat.Visible);
    bankHolder_->ShowListsWithin(room);
}

void BankViewPanel::ShowCatlist()
{
    bankHolder_->hide();
    auto v = Current();
    BankPanelsLayout::ShowCatlist(v);
    Apply(v);
    catBank_->show();
    bankHolder_->show();
    // Last, as it may hide again what show() has just shown.
    ShowWhatFits();
}

void BankViewPanel::ShowBanklist()
{
    catBank_->hide();
    bankHolder_->hide();
    auto v = Current();
    BankPanelsLayout::ShowBanklist(v);
    Apply(v);
    bankHolder_->show();
    catBank_->show();
    ShowWhatFits();
}

void BankViewPanel::Open()
{
    if (opened_)
        return;
    // Set first, or the ShowWhatFits inside ShowBanklist would return without doing anything.
    opened_ = true;
    // The panel sets its own width as it opens; the category view sets its own.
    bankHolder_->Open();
    ShowBanklist();
}

void BankViewPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Open();
}

void BankViewPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ResizeMe();
}

void BankViewPanel::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // A move changes how much of the panel lies inside the window even though its size stays the
    // same.
    ShowWhatFits();
}

void BankViewPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(QRect(0, 0, width(), height()), QColor(0x28, 0x28, 0x28));
}
