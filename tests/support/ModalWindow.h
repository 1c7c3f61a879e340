#pragma once
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// The modal window of kind W the code under test is waiting on (its maker holds it on the
// stack), or null when the window on top is none of that kind.
template <class W>
W* ModalWindow()
{
    return qobject_cast<W*>(QApplication::activeModalWidget());
}
