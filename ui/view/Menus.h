#pragma once
#include <QtWidgets/QWidget>

// The hidden window the splash makes on its way: never shown, alive until the application
// quits.
class Menus : public QWidget {
    Q_OBJECT
public:
    // The one instance, made hidden on first use.
    static Menus* Instance();
    // The instance if it exists (null otherwise).
    static Menus* Existing();

private:
    Menus();
};
