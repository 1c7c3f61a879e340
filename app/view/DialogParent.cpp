#include "app/view/DialogParent.h"
#include "banks/view/BankWindow.h"
#include "edit/view/EditorWindow.h"
#include <QWindow>

QWidget* DialogParent::Window() const
{
    if (BankWindow* banks = banks_.Window(); banks && banks->isActiveWindow())
        return banks;
    return main_.Window();
}

void DialogParent::StandOver(QWidget& window) const
{
    QWidget* over = Window();
    if (!over || !over->windowHandle())
        return;
    window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(over->windowHandle());
}
