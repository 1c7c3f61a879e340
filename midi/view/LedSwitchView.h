/*
 * Declares a widget that paints a switch model and passes presses to it.
 */
#pragma once
#include "midi/LedSwitch.h"
#include <QtWidgets/QWidget>

// Draws an LedSwitch LED; a press flips it.
class LedSwitchView : public QWidget {
public:
    LedSwitchView(LedSwitch* model, QWidget* parent = nullptr);
    ~LedSwitchView() override;
    LedSwitch* Model() const { return model_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent*) override;

private:
    // Not owned and used without a null check, so it must outlive the view.
    LedSwitch* model_;
};
