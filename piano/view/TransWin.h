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
    // Last percentage chosen per window index (0: none yet), for as long as the box lives.
    std::array<int, 51> TransPar{};

    // Made by the window it serves (VPianoView::TransBox), hidden.
    TransWin();
    // Points the box at the window (index 0..50) and shows it.
    void ShowMe(QWidget* target, int index);

    QSlider* Slider1() const { return slider_; }
    QLabel* StaticT() const { return label_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void Slider1ValueChanged(int v);
    QSlider* slider_ = nullptr;
    QLabel* label_ = nullptr;
    QPointer<QWidget> target_;
    int index_ = 0;
};
