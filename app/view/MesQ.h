#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The modal message window: a text and the buttons Cancel (0), OK (1, default) and No (2).
class MesQ : public QDialog {
public:
    MesQ();
    QLabel* Label;
    QPushButton* cmdOK[3];
    // Shows the text modally; the index of the pressed button.
    static int Ask(const QString& text);
protected:
    void keyPressEvent(QKeyEvent* event) override;
private:
    int pressed = 0;
};
