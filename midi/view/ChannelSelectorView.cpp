/*
 * Paints the channel box with its caption and arrow, and answers a press with a modal menu. The
 * chosen tag goes to the model, whose Redraw signal then brings a changed caption to the screen.
 */
#include "midi/view/ChannelSelectorView.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

int ChannelSelectorView::ExecMenu(QMenu& menu, const QPoint& at)
{
    QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toInt() : -1;
}

ChannelSelectorView::ChannelSelectorView(ChannelSelector* model, QWidget* parent) : QWidget(parent), model_(model)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ChannelSelector::Width, ChannelSelector::Height);
    // update has several overloads; qOverload<> picks the one without arguments.
    connect(model_, &ChannelSelector::Redraw, this, qOverload<>(&QWidget::update));
}

ChannelSelectorView::~ChannelSelectorView() = default;

QMenu* ChannelSelectorView::BuildMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // The tag travels as the action's data, so ExecMenu can return it without knowing the item's
    // text or position.
    for (const auto& item : ChannelSelector::MenuItems())
        menu->addAction(QString::fromStdString(item.Text))->setData(item.Tag);
    return menu;
}

void ChannelSelectorView::PopChan()
{
    QMenu* menu = BuildMenu(this);
    const int tag = ExecMenu(*menu, QCursor::pos());
    // The menu is a child of this view and would otherwise pile up with each press until the view
    // goes.
    menu->deleteLater();
    // A dismissed menu is passed on too, as -1.
    model_->MenuChosen(tag);
}

void ChannelSelectorView::DrawArrDown(QPainter& g, int x, int y)
{
    // Each line is two pixels shorter than the one above: from x = 96 the first runs 96 to 104 and
    // the fifth is the single point 100.
    for (int i = 0; i < 5; ++i)
        g.drawLine(x + i, y + i, x + 8 - i, y + i);
}

void ChannelSelectorView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const int W = width(), H = height();
    g.fillRect(0, 0, W, H, QColor::fromRgb(0x000000));
    g.setPen(QColor::fromRgb(0xB6B6B6));
    // The outline of drawRect reaches one pixel past the given size, hence the - 1.
    g.drawRect(0, 0, W - 1, H - 1);
    QFont font = EditorFonts::Named("System");
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.drawText(QPointF(5, 14), QString::fromStdString(model_->Cap));
    DrawnText::Note(this, QRect(5, 0, W - 5, H), QString::fromStdString(model_->Cap), font);
    g.setPen(QColor::fromRgb(0xC0C0C0));
    DrawArrDown(g, 96, 7);
}

void ChannelSelectorView::mousePressEvent(QMouseEvent*) { PopChan(); }
