#pragma once
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

// Holds the one window of kind W that an editor makes on demand: its maker puts it here, who
// needs it asks here, and it is deleted with its owner, before the parts it was made with. A
// window that deletes itself on close leaves the owner empty. Past the application's end the
// window is left to the process's end, as Qt can no longer delete it.
template <class W>
class WindowOwner {
public:
    WindowOwner() = default;
    WindowOwner(const WindowOwner&) = delete;
    WindowOwner& operator=(const WindowOwner&) = delete;
    ~WindowOwner() { Delete(); }

    // The window; null until it is made, or after it was closed and deleted.
    W* Window() const { return window_.data(); }
    // Where the window's maker keeps what it made.
    QPointer<W>& Slot() { return window_; }
    void Delete()
    {
        if (window_ && QCoreApplication::instance())
            delete window_.data();
        window_ = nullptr;
    }

private:
    QPointer<W> window_;
};
