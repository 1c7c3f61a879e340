#pragma once
#include <QtWidgets/QDialog>
#include <optional>

class QLabel;
class QPushButton;

// The editor's modal question box: one message above "&Cancel" (0), "&NO" (2) and "&OK" (1,
// the default). Only a button ends it: no close button, and Escape does nothing.
class QuestionBox : public QDialog {
    Q_OBJECT
public:
    QuestionBox();

    QLabel* Label() const { return label_; }
    // Stores the member index of the pressed button and closes the box.
    void CmdOkAction(int member);
    std::optional<int> Answer() const { return answer_; }

    // Shows the message modally in a fresh box; the member index of the pressed button, none
    // when the box was ended another way (by the window system).
    static std::optional<int> Ask(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label_ = nullptr;
    QPushButton* buttons_[3] = {};
    std::optional<int> answer_;
};
