#include "controls/view/OffspringList.h"

#include "model/view/BundlePictures.h"
#include "controls/List_BoxLook.h"
#include "controls/view/ZeltDraw.h"

#include <QtGui/QPainter>

OffspringList::OffspringList(QWidget* parent) : Listbox(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ZeltDraw::Rgb(List_BoxLook::EmptyColour));
    setPalette(pal);
}

void OffspringList::EventOpen()
{
    emit OpenMe();
    GridLinesHorizontal = List_BoxLook::GridLines;
    GridLinesVertical = List_BoxLook::GridLines;
    SetDefaultRowHeight(List_BoxLook::RowHeight);
    SetTextFont(List_BoxLook::TextFont);
    SetTextSize(List_BoxLook::TextSize);
}

void OffspringList::RefreshMe()
{
    SetColumnCount(2);
    SetColumnCount(1);
}

void OffspringList::ListCellBack(QPainter& g, QSize cell) { PaintStrip(g, cell); }

void OffspringList::PaintStrip(QPainter& g, QSize cell)
{
    const BundlePicture strip = _x_MoLCD_2::MoLcd2();
    if (!strip || strip->isNull())
        return;
    BundlePictures::Draw(g, QRectF(0, 0, cell.width(), cell.height()), strip,
                         QRectF(0, 0, List_BoxLook::PictureWidth, cell.height()));
}

void OffspringList::ListCellText(QPainter& g, int row, int listIndex, int column)
{
    if (const auto colour = List_BoxLook::CellTextColour(row, listIndex, column))
        g.setPen(ZeltDraw::Rgb(*colour));
}

bool OffspringList::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    if (List_BoxLook::HasPicture(row, ListCount())) {
        ListCellBack(g, cell);
        return false;
    }
    g.fillRect(QRect(QPoint(0, 0), cell), ZeltDraw::Rgb(List_BoxLook::EmptyColour));
    return true;
}

bool OffspringList::EventCellTextPaint(QPainter& g, QSize, int row, int column, int, int)
{
    ListCellText(g, row, ListIndex(), column);
    return false;
}
