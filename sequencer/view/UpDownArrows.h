#pragma once
#include <QtWidgets/QWidget>

// A small pair of arrows, one above the other: a press on the upper half raises Up,
// on the lower half Down. It never takes the keyboard focus.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

signals:
    void Up();
    void Down();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int held_ = 0; // 1 upper, -1 lower
};
