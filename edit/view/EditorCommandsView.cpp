/*
 * Turns the editor's menu data into Qt menus and hands back the tag of the chosen entry, and
 * passes rename requests on to the window held by an owner.
 */
#include "edit/view/EditorCommandsView.h"
#include "edit/view/RenameWindow.h"
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace EditorCommandsView {

void Fill(QMenu& menu, const std::vector<EditorCommands::MenuItem>& items)
{
    for (const auto& item : items) {
        const QString text = QString::fromLatin1(item.Text.c_str());
        // A "-" with children is not a separator but a sub-menu of that name.
        if (item.Text == "-" && item.Children.empty()) {
            menu.addSeparator();
            continue;
        }
        if (!item.Children.empty()) {
            Fill(*menu.addMenu(text), item.Children);
            continue;
        }
        QAction* a = menu.addAction(text);
        a->setData(item.Tag);
    }
}

int Popup(const std::vector<EditorCommands::MenuItem>& items, const QPoint& at)
{
    QMenu menu;
    Fill(menu, items);
    // Waits until the menu closes. An entry chosen in a sub-menu comes back here too; a dismissed
    // menu gives null and so -1.
    QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toInt() : -1;
}

int CursorMenus::PopupMenu(const std::vector<EditorCommands::MenuItem>& items) { return Popup(items, QCursor::pos()); }

void OpenRename(WindowOwner<RenameWindow>& owner, EditSession& session, EditorLinks& links, RenameRules::Targets& targets,
                std::shared_ptr<Program> program, int bank, int index, ProgramPlace place)
{
    RenameWindow::SetRename(owner, session, links, targets, std::move(program), bank, index, place);
}

void RenameCategory(WindowOwner<RenameWindow>& owner, int category)
{
    // Without an open dialog the choice is dropped.
    if (RenameWindow* w = owner.Window())
        w->SetCategory(category);
}

} // namespace EditorCommandsView
