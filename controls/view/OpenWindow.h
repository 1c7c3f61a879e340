#pragma once
#include <QApplication>
#include <QWidget>

// The open window of kind W among the application's windows (the first one found), or null.
// Windows made on demand keep no pointer to themselves: their owner holds them, and a caller
// that holds no session finds the one on screen here.
template <class W>
W* OpenWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<W*>(widget))
            return window;
    return nullptr;
}
