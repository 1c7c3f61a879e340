#include "ui/view/Menus.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {
QPointer<Menus> instance;
}

Menus::Menus() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(QStringLiteral("Menus"));
    setFixedSize(300, 300);
}

Menus* Menus::Instance()
{
    if (!instance) {
        instance = new Menus;
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, instance.data(), [] { delete instance.data(); });
    }
    return instance;
}

Menus* Menus::Existing() { return instance; }
