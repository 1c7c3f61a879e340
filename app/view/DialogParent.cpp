/*
 * Chooses the parent afresh at each call, so the answer follows window activation.
 */
#include "app/view/DialogParent.h"
#include "banks/view/BankWindow.h"
#include "edit/view/EditorWindow.h"

QWidget* DialogParent::Window() const
{
    if (BankWindow* banks = banks_.Window(); banks && banks->isActiveWindow())
        return banks;
    return main_.Window();
}
