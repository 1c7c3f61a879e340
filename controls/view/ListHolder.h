#pragma once

// What a program list asks of the panel that holds it: whether a chosen row is sent to the
// edit buffer at once (the panel's auto-load switch), and the panel's top-left corner on the
// screen, from which the list's pop-up menus are placed.
class ListHolder {
public:
    virtual bool IsAuto() const = 0;
    virtual int ParentLeft() const = 0;
    virtual int ParentTop() const = 0;

protected:
    ~ListHolder() = default;
};
