/*
 * Asks a question in a fixed-size modal window and returns the clicked button's index. A click
 * stores the index and then accepts, which ends exec(), so Ask can read it from the box on its own
 * stack.
 */
#include "app/view/MesQ.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

MesQ::MesQ()
{
    setWindowTitle("Virir Quorvel");
    setFixedSize(327, 88);
    // CustomizeWindowHint drops the default title bar controls and only the title is asked for
    // again, so the buttons are the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label = new QLabel(this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Listed from left to right on screen, which is not index order: No is 2 but stands in the
    // middle.
    const struct { int index; int left; const char* text; } buttons[] = {
        {0, 43, "&Cancel"}, {2, 130, "&NO"}, {1, 217, "&OK"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        button->setGeometry(b.left, 59, 75, 20);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] {
            pressed = index;
            accept();
        });
        cmdOK[b.index] = button;
    }
    cmdOK[1]->setDefault(true);
}

void MesQ::keyPressEvent(QKeyEvent* event)
{
    // No button answers Escape.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

int MesQ::Ask(const QString& text)
{
    MesQ box;
    box.Label->setText(text);
    box.exec();
    return box.pressed;
}
