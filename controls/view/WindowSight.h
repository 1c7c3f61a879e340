#pragma once
#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <initializer_list>
#include <vector>

class QWidget;
struct xcb_connection_t;

// Whether the user can see a top-level window. A window that is minimized, not on screen, or
// wholly covered by other windows paints nothing: its widgets' updates wait, and it paints what
// changed meanwhile, once, when it is seen again. Whether a window is wholly covered is known
// where the window system tells it (X11 without a compositor); elsewhere a covered window
// counts as seen. Each window carries its own state; the watch follows the top-level windows it
// is handed (those on screen when it is made) and those shown later, while it lives.
class WindowSight final : public QObject, public QAbstractNativeEventFilter {
public:
    // On the GUI thread, after the first window is up; shown: the windows on screen now.
    explicit WindowSight(std::initializer_list<QWidget*> shown);
    // Windows whose repaint waits paint now; none counts as covered any more.
    ~WindowSight() override;
    WindowSight(const WindowSight&) = delete;
    WindowSight& operator=(const WindowSight&) = delete;

    // Whether the top-level widget window cannot be seen now.
    static bool Unseen(const QWidget* window);
    // Whether the window system reported window as wholly covered (tests may set it).
    static bool Covered(const QWidget* window);
    static void SetCovered(QWidget* window, bool covered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    // Asks the X server to report whether w is covered.
    void Select(QWidget& w);
    // Keeps w among the windows whose state the watch clears when it goes.
    void Follow(QWidget& w);
    xcb_connection_t* connection_ = nullptr;
    std::vector<QPointer<QWidget>> followed_;
};
