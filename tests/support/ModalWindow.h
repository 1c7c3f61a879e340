#pragma once
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

// The modal window of kind W the code under test is waiting on (its maker holds it on the
// stack), or null when the window on top is none of that kind.
template <class W>
W* ModalWindow()
{
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

// Answers the question box the code under test shows next with button, and keeps its text in
// text; text stays empty when no question box comes up.
inline void AnswerQuestion(QMessageBox::StandardButton button, QString& text)
{
    QTimer::singleShot(0, [button, &text] {
        if (auto* box = ModalWindow<QMessageBox>()) {
            text = box->text();
            box->button(button)->click();
        }
    });
}
