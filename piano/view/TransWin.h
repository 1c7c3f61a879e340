#pragma once
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <array>

class QLabel;
class QSlider;

// A small frameless box with one slider that sets another window's opacity from 10 to
// 100 %. It remembers the last percentage per window index for the run and hides as
// soon as it stops being the active window.
class TransWin : public QWidget {
public:
    // Made hidden by the window it serves (VPianoView::TransBox): target, whose window index
    // (0..50) is index.
    TransWin(QWidget* target, int index);
    // Shows the box with the last percentage chosen for its window.
    void ShowMe();

    // The last percentage chosen for the window index (0: none yet, or out of range).
    int LastPercent(int index) const { return index >= 0 && index < int(lastPercent_.size()) ? lastPercent_[size_t(index)] : 0; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void OpacityChanged(int v);
    QSlider* opacitySlider_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    const QPointer<QWidget> targetWindow_;
    const int windowIndex_;
    // Last percentage chosen per window index (0: none yet), for as long as the box lives.
    std::array<int, 51> lastPercent_{};
};
