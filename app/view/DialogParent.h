#pragma once
#include "model/view/WindowOwner.h"

class BankWindow;
class EditorWindow;
class QWidget;

// The window a question box or file dialog made for the whole run goes over, modal: the bank
// window while the user works in it (its commands ask most of the questions), else the main
// window; none before the main window is made. Both are reached through their owners.
class DialogParent {
public:
    DialogParent(const WindowOwner<EditorWindow>& main, const WindowOwner<BankWindow>& banks) : main_(main), banks_(banks) {}
    QWidget* Window() const;

private:
    const WindowOwner<EditorWindow>& main_;
    const WindowOwner<BankWindow>& banks_;
};
