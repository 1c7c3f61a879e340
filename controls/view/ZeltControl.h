#pragma once
#include <QtWidgets/QWidget>

// A drawn control that takes the left button itself: a press goes to MouseDown, and only
// the release of a press MouseDown claimed reaches MouseUp, both at whole-pixel control
// coordinates. Presses of other buttons are left to the parent. Keyboard focus is never
// taken. MouseDown and MouseUp can be called directly as the mouse would. Open runs once,
// when the control is first shown, unless the control opened itself before.
class ZeltControl : public QWidget {
    Q_OBJECT
public:
    explicit ZeltControl(QWidget* parent = nullptr);

    // Answers whether the control claims the press (and so its release).
    virtual bool MouseDown(int x, int y) = 0;
    virtual void MouseUp(int x, int y) {}
    virtual void Open() {}

protected:
    // Runs Open unless it already ran through here.
    void OpenOnce();
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A claimed press is held until its release.
    bool PressClaimed() const { return pressClaimed_; }
    static int PixelX(const QMouseEvent* e);
    static int PixelY(const QMouseEvent* e);

private:
    bool pressClaimed_ = false;
    bool opened_ = false;
};
