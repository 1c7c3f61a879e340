#pragma once
#include "edit/MenuBarModel.h"
#include <QObject>
#include <QString>
#include <map>

class QAction;
class QMenuBar;
class QWidget;

// Builds a Qt menu bar from a menu bar model; chosen items reach the window's handlers.
class MenuBarView : public QObject {
public:
    MenuBarView(const MenuBarModel& model, const MenuHandlers& handlers, QWidget* parent);

    QMenuBar* Bar() const { return bar_; }
    QAction* ActionNamed(const std::string& name, int index = -1) const;
    // Carries run-time changes of the items (visible, checked) over to the actions.
    void Sync();

    // "Cmd+Shift+Option+A" -> "Ctrl+Shift+Alt+A"; "F2" stays.
    static QString ToQtShortcut(const std::string& shortcut);

private:
    void AddItems(QWidget* menu, const MenuBarModel::ItemRef& item);

    const MenuBarModel& model_;
    const MenuHandlers& handlers_;
    QMenuBar* bar_;
    std::map<const MenuBarModel::Item*, QAction*> actions_;
};
