#pragma once
#include <QtWidgets/QWidget>

// The hidden window the splash makes on its way: never shown, alive until the application
// quits.
class Menus : public QWidget {
    Q_OBJECT
public:
    // Made hidden once, on the splash's way; a second call gives the one made.
    static Menus* Make();
    // The window if it exists (null otherwise).
    static Menus* Existing();

private:
    Menus();
};
