#include "ui/view/Menus.h"
#include "controls/view/OpenWindow.h"
#include <QtCore/QCoreApplication>

Menus::Menus() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Menus"));
    setFixedSize(300, 300);
}

Menus* Menus::Make()
{
    if (Menus* made = Existing())
        return made;
    // The application owns it: it goes when the application quits.
    auto* menus = new Menus;
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, menus, [menus] { delete menus; });
    return menus;
}

Menus* Menus::Existing() { return OpenWindow<Menus>(); }
