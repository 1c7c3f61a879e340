/*
 * Draws one library category as a name area with a count beside it, and turns mouse and drag
 * events into signals. The box changes nothing in the library itself: what it shows comes from its
 * source at each paint, and what the user does leaves through the signals. Its own changing state
 * is the name's text colour, which follows the pointer.
 */
#include "library/view/CategoryBox.h"
#include "model/view/EditorFonts.h"
#include "library/LibraryPanelRules.h"
#include "model/view/DrawnText.h"
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtCore/QMimeData>
#include <algorithm>

namespace {
using LibraryPanelRules::BoxWidth;
using LibraryPanelRules::CountWidth;
using LibraryPanelRules::NameWidth;
}

CategoryBox::CategoryBox(int index, const Source& source, QWidget* parent) : QWidget(parent), index_(index), source_(source)
{
    setFixedSize(BoxWidth, LibraryPanelRules::BoxHeight);
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
}

QImage CategoryBox::DrawLab() const
{
    // A new QImage has uninitialised pixels, so both areas are filled before anything is drawn on
    // them.
    QImage img(BoxWidth, height(), QImage::Format_RGB32);
    QPainter g(&img);
    // The actual height, which moves the baseline: a full box gives 14 - 1 / 2 = 14 in whole
    // numbers, one 3 pixels lower gives 14 - 4 / 2 = 12.
    const int h = height();
    const bool cur = source_.CurrentCategory() == index_;
    g.fillRect(0, 0, NameWidth, h, QColor::fromRgb(cur ? 0x0078D7 : 0x000000));
    g.setPen(QColor::fromRgb(cur ? 0x000000 : 0x2C2C2C));
    g.drawRect(0, 0, NameWidth - 1, h - 1);
    g.fillRect(NameWidth, 0, CountWidth, h, QColor::fromRgb(source_.BackColor()));
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    g.setFont(f);
    // The line stands in the middle of the box, at 14 in a box of its full height; the column
    // of boxes makes them lower on a low panel.
    const int baseline = 14 - (LibraryPanelRules::BoxHeight - h + 1) / 2;
    g.setPen(QColor::fromRgb(textColour_));
    DrawnText::DrawLine(g, this, 6, baseline, NameWidth, QString::fromStdString(source_.Caption(index_)));
    const QString n = QString::fromStdString(ItemCount());
    g.setPen(Qt::white);
    const int advance = g.fontMetrics().horizontalAdvance(n);
    g.drawText(NameWidth + (CountWidth - advance) / 2, baseline, n);
    // A number wider than its column makes the centring offset negative; the noted position then
    // stops at the column's left edge.
    DrawnText::Note(this, DrawnText::Line(NameWidth + std::max(0, (CountWidth - advance) / 2), baseline, BoxWidth, f), n, f);
    return img;
}

void CategoryBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, DrawLab());
}

void CategoryBox::enterEvent(QEnterEvent*)
{
    textColour_ = 0xFFE9D2;
    // The hover colour affects only the name, so the count area need not be repainted.
    update(0, 0, NameWidth, height());
}

void CategoryBox::leaveEvent(QEvent*)
{
    textColour_ = 0xFFFFFF;
    update(0, 0, NameWidth, height());
    emit Notify("");
}

void CategoryBox::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    if (e->button() == Qt::RightButton) {
        if (x < NameWidth)
            emit PopUpName(x, y);
    } else {
        // A press on the name emits both signals, the name's first; a press on the count emits
        // only the second. Every button but the right one comes here.
        if (x < NameWidth)
            emit MouseDownOnName();
        emit MouseDownOnNumber();
    }
}

void CategoryBox::dragEnterEvent(QDragEnterEvent* e)
{
    emit Notify("Drag to ");
    // Qt sends the drop only if the drag was accepted, so data without text is turned away here.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CategoryBox::dragLeaveEvent(QDragLeaveEvent*)
{
    emit Notify("");
}

void CategoryBox::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    e->acceptProposedAction();
    emit DropObject(e->mimeData()->text().toStdString());
}
