#include "app/view/AppLook.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace AppLook {
namespace {
// The drawn panels' colours.
const QColor WindowGrey(0x41, 0x41, 0x41); // the MIDI setup window's ground
const QColor Panel(0x35, 0x35, 0x35);      // the light stripe of the program lists
const QColor Ground(0x24, 0x24, 0x24);     // the dark stripe
const QColor ButtonGrey(0x50, 0x50, 0x50);
const QColor Caption(0xE1, 0xE1, 0xE1);    // the category view's status line
const QColor Selection(0x00, 0x80, 0xC0);  // a selected row of the Phantom lists
const QColor Selected(0xFF, 0xFF, 0xEE);
const QColor Category(0x60, 0x98, 0xD7);   // category names in the lists
const QColor Dimmed(0x80, 0x80, 0x80);
}

QPalette Palette()
{
    QPalette p;
    p.setColor(QPalette::Window, WindowGrey);
    p.setColor(QPalette::WindowText, Caption);
    p.setColor(QPalette::Base, Ground);
    p.setColor(QPalette::AlternateBase, Panel);
    p.setColor(QPalette::ToolTipBase, Ground);
    p.setColor(QPalette::ToolTipText, Caption);
    p.setColor(QPalette::PlaceholderText, Dimmed);
    p.setColor(QPalette::Text, Caption);
    p.setColor(QPalette::Button, ButtonGrey);
    p.setColor(QPalette::ButtonText, Caption);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, ButtonGrey.lighter(150));
    p.setColor(QPalette::Midlight, ButtonGrey.lighter(125));
    p.setColor(QPalette::Mid, Panel);
    p.setColor(QPalette::Dark, Ground);
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, Selection);
    p.setColor(QPalette::HighlightedText, Selected);
    p.setColor(QPalette::Link, Category);
    p.setColor(QPalette::LinkVisited, Category.darker(120));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(QPalette::Disabled, role, Dimmed);
    p.setColor(QPalette::Disabled, QPalette::Highlight, Panel);
    return p;
}

void Apply()
{
    // One style on every desktop, so that the controls measure alike everywhere.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(Palette());
}
}
