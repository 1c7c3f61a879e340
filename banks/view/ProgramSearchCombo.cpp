/*
 * Turns typing and row choices in an editable combo box into program searches. PrepareSearch fills
 * the box from list_, so that a row number means the same in both. After that a chosen row and a
 * changed text both lead to Hit, which runs the search and raises the class's own signals;
 * typedHit_ keeps one find from being run twice when both report it.
 */
#include "banks/view/ProgramSearchCombo.h"
#include <QtCore/QEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>

ProgramSearchCombo::ProgramSearchCombo(EditSession& session, QWidget* parent) : QComboBox(parent), list_(session)
{
    setEditable(true);
    // Return must not add the typed text as a row: the box's rows have to match those of list_.
    setInsertPolicy(QComboBox::NoInsert);
    if (completer()) {
        completer()->setCaseSensitivity(Qt::CaseInsensitive);
        completer()->setCompletionMode(QCompleter::InlineCompletion);
    }
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int row) { EventChange(row); });
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& t) { EventTextChanged(t); });
}

void ProgramSearchCombo::PrepareSearch(ProgramSearchList::Scope scope)
{
    // Clearing, filling and emptying the text can all raise text changes, and the first added row
    // may even become current; the flag keeps these from selecting a program on the instrument.
    preparing_ = true;
    typedHit_ = -1;
    setVisible(false);
    clear();
    const auto rows = list_.PrepareSearch(scope);
    QStringList items;
    items.reserve(qsizetype(rows.size()));
    for (const auto& r : rows)
        items << QString::fromStdString(r);
    addItems(items);
    setCurrentIndex(-1);
    if (list_.SearchScope() != ProgramSearchList::Scope::Off)
        setVisible(true);
    setEditText(QString());
    preparing_ = false;
}

void ProgramSearchCombo::Search(int64_t row)
{
    if (row == -1)
        return;
    if (auto found = list_.Search(row))
        emit Found(found->Bank, found->Program, found->Name);
}

void ProgramSearchCombo::Hit(int64_t row)
{
    emit Changing(row);
    if (list_.SearchScope() != ProgramSearchList::Scope::Off) {
        Search(row);
        emit Changed();
    }
}

void ProgramSearchCombo::EventChange(int row)
{
    if (preparing_ || row < 0)
        return;
    // Picking row 7 in the popup first changes the text, so EventTextChanged finds row 7, runs the
    // search and sets typedHit_ to 7; the activated signal for 7 then stops here. Clearing the
    // mark lets a second pick of the same row search again.
    if (row == typedHit_ && FindSelected(currentText().toStdString()) == row) {
        typedHit_ = -1;
        return;
    }
    typedHit_ = -1;
    Hit(row);
}

void ProgramSearchCombo::EventTextChanged(const QString& text)
{
    if (preparing_)
        return;
    const int64_t r = FindSelected(text.toStdString());
    if (r < 0) {
        // Each key typed under the inline completion first leaves the typed beginning, then
        // the completion puts the same name back: that program stays the one found last.
        const bool completing = typedHit_ >= 0 && !text.isEmpty()
                                && QString::fromStdString(list_.RowTexts()[size_t(typedHit_)]).startsWith(text, Qt::CaseInsensitive);
        // With row 12, "Warm Pad", found last, the text "warm p" keeps 12, while "warm x" or an
        // empty box forgets it, and the full name then counts as a new find.
        if (!completing)
            typedHit_ = -1;
        return;
    }
    // The same program again (the box only changed the text's case, or the completion gave
    // the same name back) is already current.
    const bool again = r == typedHit_;
    typedHit_ = r;
    if (again)
        return;
    Hit(r);
}

int ProgramSearchCombo::KeyCode(int qtKey, const QString& text)
{
    switch (qtKey) {
    case Qt::Key_Enter: return 3;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Delete: return 127;
    default: break;
    }
    // Only the first UTF-8 byte counts: "a" gives 97, "é" gives 195.
    const QByteArray bytes = text.toUtf8();
    return bytes.isEmpty() ? -1 : int(uint8_t(bytes[0]));
}

bool ProgramSearchCombo::EventKeyDown(int code)
{
    if (!ProgramSearchList::ClosesSearch(code))
        return false;
    emit CloseIt();
    return true;
}

bool ProgramSearchCombo::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == lineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (EventKeyDown(KeyCode(k->key(), k->text())))
            return true;
    }
    return QComboBox::eventFilter(watched, e);
}

void ProgramSearchCombo::keyPressEvent(QKeyEvent* e)
{
    if (EventKeyDown(KeyCode(e->key(), e->text()))) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}
