#include "library/view/CategoryBox.h"
#include "model/view/DrawnText.h"
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtCore/QMimeData>

CategoryBox::CategoryBox(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setFixedSize(210, 20);
    setAcceptDrops(true);
}

QImage CategoryBox::DrawLab() const
{
    QImage img(210, height(), QImage::Format_RGB32);
    QPainter g(&img);
    const int h = height();
    const bool cur = getCurCat && getCurCat() == index_;
    g.fillRect(0, 0, 170, h, QColor::fromRgb(cur ? 0x0078D7 : 0x000000));
    g.setPen(QColor::fromRgb(cur ? 0x000000 : 0x2C2C2C));
    g.drawRect(0, 0, 169, h - 1);
    g.fillRect(170, 0, 40, h, QColor::fromRgb(getBackColor ? getBackColor() : 0));
    QFont f("System");
    f.setPixelSize(12);
    g.setFont(f);
    g.setPen(QColor::fromRgb(textcolor));
    DrawnText::DrawLine(g, this, 6, 14, 170, QString::fromStdString(GetCaption ? GetCaption() : std::string()));
    const QString n = QString::fromStdString(getNumOfItems ? getNumOfItems() : std::string());
    g.setPen(Qt::white);
    g.drawText(170 + (40 - g.fontMetrics().horizontalAdvance(n)) / 2, 14, n);
    return img;
}

void CategoryBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, DrawLab());
}

void CategoryBox::enterEvent(QEnterEvent*)
{
    textcolor = 0xFFE9D2;
    update(0, 0, 170, height());
}

void CategoryBox::leaveEvent(QEvent*)
{
    textcolor = 0xFFFFFF;
    update(0, 0, 170, height());
    if (Notify)
        Notify("");
}

void CategoryBox::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    if (e->button() == Qt::RightButton) {
        if (x < 170 && PopUp_Name)
            PopUp_Name(x, y);
    } else {
        if (x < 170 && MouseDown_Name)
            MouseDown_Name();
        if (MouseDown_NUM)
            MouseDown_NUM();
    }
}

void CategoryBox::dragEnterEvent(QDragEnterEvent* e)
{
    if (Notify)
        Notify("Drag to ");
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void CategoryBox::dragLeaveEvent(QDragLeaveEvent*)
{
    if (Notify)
        Notify("");
}

void CategoryBox::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    e->acceptProposedAction();
    if (DropObject)
        DropObject(e->mimeData()->text().toStdString());
}
