/*
 * Builds a fixed-size modal box with a message over three buttons and hands back which one was
 * pressed. A mouse click and a recognised key both end in CmdOkAction, which records the member
 * index and ends the modal loop; Ask then reads the index from the box. Ask makes a new box for
 * each question, so no answer carries over.
 */
#include "ui/view/QuestionBox.h"
#include "model/view/EditorFonts.h"
#include "ui/QuestionBoxKeys.h"
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
QFont SystemFont(int pixels)
{
    QFont f = EditorFonts::System();
    f.setPixelSize(pixels);
    return f;
}
}

QuestionBox::QuestionBox()
{
    setWindowTitle(QStringLiteral("Virir Quorvel"));
    setFixedSize(327, 88);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Created in the order 0, 2, 1; the keyboard goes Cancel, NO, OK.
    const struct { int Member; int Left; } places[] = {{QuestionBoxKeys::Cancel, 43}, {QuestionBoxKeys::NO, 130}, {QuestionBoxKeys::OK, 217}};
    for (const auto& b : places) {
        auto* button = new QPushButton(QString::fromUtf8(QuestionBoxKeys::Caption(b.Member)), this);
        button->setGeometry(b.Left, 59, 75, 20);
        button->setFont(SystemFont(11));
        // Return belongs to "&OK" wherever the focus is.
        button->setAutoDefault(false);
        const int member = b.Member;
        // The index is captured by value: b refers into the local places array, which is gone by
        // the time a click arrives.
        connect(button, &QPushButton::clicked, this, [this, member] { CmdOkAction(member); });
        button->setObjectName(QStringLiteral("CmdOk%1").arg(member));
        buttons_[b.Member] = button;
    }
    buttons_[QuestionBoxKeys::OK]->setDefault(true);
    label_ = new QLabel(QStringLiteral("-"), this);
    label_->setGeometry(7, 5, 316, 48);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(SystemFont(12));
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    setTabOrder(buttons_[QuestionBoxKeys::Cancel], buttons_[QuestionBoxKeys::NO]);
    setTabOrder(buttons_[QuestionBoxKeys::NO], buttons_[QuestionBoxKeys::OK]);
}

void QuestionBox::CmdOkAction(int member)
{
    // Stored before accept(), which ends exec() in Ask; the answer is read from here, not from
    // exec()'s result.
    answer_ = member;
    accept();
}

void QuestionBox::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Goes through click(), so a key takes the same path as the mouse and the answer is stored
    // before the box closes.
    if (const std::optional<int> member = QuestionBoxKeys::ButtonForKey(event->key(), alt)) {
        buttons_[*member]->click();
        return;
    }
    // Escape would reject the box: only a button ends it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

std::optional<int> QuestionBox::Ask(const QString& text)
{
    QuestionBox box;
    box.label_->setText(text);
    box.exec();
    return box.answer_;
}
