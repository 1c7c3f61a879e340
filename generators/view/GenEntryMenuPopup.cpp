/*
 * Builds a QMenu from the item tree, blocks until it closes, and returns the chosen action's data;
 * an action without data counts as dismissed.
 */
#include "generators/view/GenEntryMenuPopup.h"
#include "model/view/ValueMenuPopup.h"

#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace GenEntryMenuPopup {
std::optional<int64_t> Popup(const ValueCaptions::MenuItem& root)
{
    QMenu menu;
    ValueMenuPopup::FillMenu(menu, root);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen || !chosen->data().isValid())
        return std::nullopt;
    return chosen->data().toLongLong();
}
}
