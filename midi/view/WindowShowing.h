#pragma once
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// The application's top-level window of kind W that draws model (any model's for null). The
// windows keep no pointer to themselves: one detached from its model, on its way out, is passed
// over.
template <class W, class M>
W* WindowShowing(const M* model)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<W*>(widget); w && w->Shown() && (!model || w->Shown() == model))
            return w;
    return nullptr;
}
