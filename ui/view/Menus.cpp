/*
 * Sets up an empty top-level window with a fixed size.
 */
#include "ui/view/Menus.h"

Menus::Menus() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Menus"));
    setFixedSize(300, 300);
}
