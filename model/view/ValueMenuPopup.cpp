/*
 * Turns a plain item tree into a QMenu tree by recursion, runs it modally at the pointer and reads
 * the answer back from the chosen action's data.
 */
#include "model/view/ValueMenuPopup.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace ValueMenuPopup {

void FillMenu(QMenu& menu, const ValueCaptions::MenuItem& root)
{
    for (const ValueCaptions::MenuItem& item : root.Children) {
        if (item.Text == "-" && !item.IsSubmenu) {
            menu.addSeparator();
            continue;
        }
        // An "&" in a value text is a character, not a shortcut marker.
        QString text = QString::fromStdString(item.Text).replace('&', "&&");
        if (item.IsSubmenu) {
            // The submenu belongs to menu and goes with it, so nothing here has to delete it.
            QMenu* sub = menu.addMenu(text);
            FillMenu(*sub, item);
        } else {
            QAction* a = menu.addAction(text);
            a->setData(QVariant::fromValue<qlonglong>(item.Tag));
        }
    }
}

int64_t Popup(const ValueCaptions::MenuItem& root, int64_t offsetX)
{
    QMenu menu;
    FillMenu(menu, root);
    const QPoint at = QCursor::pos() - QPoint(int(offsetX), 0);
    QAction* chosen = menu.exec(at);
    // A null action means the menu was dismissed. An entry whose own tag is -1 would look the same
    // to the caller.
    if (!chosen || !chosen->data().isValid())
        return -1;
    return chosen->data().toLongLong();
}

}
