/*
 * Runs a modal menu and turns the chosen action back into its index in items.
 */
#include "banks/view/BankMenuPopup.h"
#include <QAction>
#include <QMenu>

namespace BankMenuPopup {
int Popup(const std::vector<std::string>& items, int x, int y)
{
    QMenu menu;
    // An action stores its index plus one, so items[2] holds 3, and 0 means no choice.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == "-")
            menu.addSeparator();
        else if (!items[i].empty())
            menu.addAction(QString::fromStdString(items[i]))->setData(int(i) + 1);
    }
    QAction* chosen = menu.exec(QPoint(x, y));
    if (!chosen || chosen->data().toInt() <= 0)
        return -1;
    return chosen->data().toInt() - 1;
}
}
