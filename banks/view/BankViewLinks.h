#pragma once
#include "banks/view/BankListLinks.h"

class QWidget;

// What the bank view (bank lists beside the category view) is made with: the lists' links and
// the category view, which lives with its own code and is made by app/.
class BankViewLinks : public BankListLinks {
public:
    // The category view as a child of parent; null gets an empty placeholder of its size.
    virtual QWidget* MakeCatBank(QWidget* parent) = 0;
};
