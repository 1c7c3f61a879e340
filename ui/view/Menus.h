#pragma once
#include <QtWidgets/QWidget>

// The hidden window the splash has made on its way: never shown; its owner keeps it until
// the application quits.
class Menus : public QWidget {
    Q_OBJECT
public:
    Menus();
};
