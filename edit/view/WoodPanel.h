#pragma once
#include <QtWidgets/QWidget>

// A wooden end panel beside the program panel: 33 x 687 at scale 1.0.
class WoodPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int BaseWidth = 33;
    static constexpr int BaseHeight = 687;

    explicit WoodPanel(QWidget* parent = nullptr, int woodType = 0);

    void EventOpen();
    // Resizes to trunc(33 f) x trunc(687 f).
    void ScaleMe(float factor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int woodType_ = 0;    // 0 the left picture, any other value the right one
    float scale_ = 1.0f;  // scale factor
    bool opened_ = false;
};
