/*
 * Declares a widget tied to one msCheckClass, kept as a plain pointer and returned by Model(),
 * with its own handling of painting, presses and showing.
 */
#pragma once
#include "midi/msCheckClass.h"
#include <QtWidgets/QWidget>

// Draws an msCheckClass LED; a press flips it.
class msCheckClassView : public QWidget {
public:
    msCheckClassView(msCheckClass* model, QWidget* parent = nullptr);
    ~msCheckClassView() override;
    msCheckClass* Model() const { return model_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent*) override;

private:
    msCheckClass* model_;
};
