/*
 * Turns the menu tree of a MenuBarModel into a QMenuBar and keeps the QAction of each item in a
 * map keyed by the item's address. The constructor walks the tree once, with AddItems recursing
 * into sub-menus, and ends with Sync, which copies visibility and check marks onto the actions. A
 * chosen action goes to the handlers' Choose. Model and handlers are held by reference, so both
 * must outlive the view.
 */
#include "edit/view/MenuBarView.h"
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

MenuBarView::MenuBarView(const MenuBarModel& model, const MenuHandlers& handlers, QWidget* parent)
    : QObject(parent), model_(model), handlers_(handlers), bar_(new QMenuBar(parent))
{
    for (const auto& top : model_.Tops()) {
        QMenu* menu = bar_->addMenu(QString::fromStdString(top->Text));
        menu->setObjectName(QString::fromStdString(top->Name));
        // A menu is tracked through its menuAction, so hiding the item in Sync hides the whole
        // menu.
        actions_[top.get()] = menu->menuAction();
        for (const auto& child : top->Children)
            AddItems(menu, child);
    }
    Sync();
}

void MenuBarView::AddItems(QWidget* parentMenu, const MenuBarModel::ItemRef& item)
{
    auto* menu = static_cast<QMenu*>(parentMenu);
    if (item->IsSeparator()) {
        QAction* sep = menu->addSeparator();
        sep->setObjectName(QString::fromStdString(item->Name));
        actions_[item.get()] = sep;
        return;
    }
    if (!item->Children.empty()) {
        QMenu* sub = menu->addMenu(QString::fromStdString(item->Text));
        sub->setObjectName(QString::fromStdString(item->Name));
        actions_[item.get()] = sub->menuAction();
        for (const auto& child : item->Children)
            AddItems(sub, child);
        return;
    }
    QAction* act = menu->addAction(QString::fromStdString(item->Text));
    act->setObjectName(QString::fromStdString(item->Name));
    if (!item->Shortcut.empty())
        act->setShortcut(QKeySequence(ToQtShortcut(item->Shortcut)));
    switch (item->Type) {
    case MenuBarModel::Kind::Quit:
        act->setMenuRole(QAction::QuitRole);
        break;
    case MenuBarModel::Kind::ApplicationMenu:
        act->setMenuRole(item->Name == "AppleAbout" ? QAction::AboutRole : QAction::PreferencesRole);
        break;
    default:
        // Without NoRole, Qt on macOS may move an item into the application menu because of its
        // text.
        act->setMenuRole(QAction::NoRole);
    }
    const MenuBarModel::Item* raw = item.get();
    connect(act, &QAction::triggered, this, [this, raw, act] {
        handlers_.Choose(*raw);
        // A checkable action flips itself when chosen; the menu model decides the mark.
        if (act->isCheckable())
            act->setChecked(raw->Checked);
    });
    actions_[raw] = act;
}

QAction* MenuBarView::ActionNamed(const std::string& name, int index) const
{
    auto item = model_.Find(name, index);
    if (!item)
        return nullptr;
    // An item added to the model after construction has no action here, so the result is null.
    auto it = actions_.find(item.get());
    return it == actions_.end() ? nullptr : it->second;
}

void MenuBarView::Sync()
{
    for (auto& [item, act] : actions_) {
        act->setVisible(item->Visible);
        // Checkable is set at the first mark and stays set, so a later Sync can still clear the
        // mark.
        if (item->Checked && !act->isCheckable())
            act->setCheckable(true);
        if (act->isCheckable())
            act->setChecked(item->Checked);
    }
}

QString MenuBarView::ToQtShortcut(const std::string& shortcut)
{
    QString s = QString::fromStdString(shortcut);
    QStringList parts;
    // The key itself may be "+", so split only on the modifiers we know.
    while (true) {
        // Each pass strips one prefix: "Cmd+Shift++" leaves "+" as the key and gives
        // "Ctrl+Shift++".
        if (s.startsWith("Cmd+")) { parts << "Ctrl"; s.remove(0, 4); }
        else if (s.startsWith("Shift+")) { parts << "Shift"; s.remove(0, 6); }
        else if (s.startsWith("Option+")) { parts << "Alt"; s.remove(0, 7); }
        else break;
    }
    parts << s;
    return parts.join('+');
}
