#pragma once
#include "banks/ProgramSearchList.h"
#include <QtWidgets/QComboBox>
#include <functional>
#include <string>

// The program search box: an editable combo box of every program name of the user banks.
// Choosing a row, or a typed text equal to a row's name (letter case ignored), selects that
// program on the instrument at once and raises Found; the keys that end a search raise
// CloseIt. An event without a handler is skipped.
class ProgramSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ProgramSearchCombo(EditSession& session, QWidget* parent = nullptr);

    const ProgramSearchList& List() const { return list_; }

    // The window's handlers; an empty one is skipped.
    struct Events {
        std::function<void()> Changed;
        std::function<void(int64_t row)> Changing;
        std::function<void(int64_t bank, int64_t program, const std::string& name)> Found;
        std::function<void()> CloseIt;
    };
    Events& On() { return events_; }

    void PrepareSearch(ProgramSearchList::Scope scope);
    void Search(int64_t row);
    int64_t FindSelected(const std::string& text) const { return list_.FindSelected(text); }

    // A key press with the key's code as the search reads it (ProgramSearchList); true when
    // the key is consumed.
    bool EventKeyDown(int code);
    // Code of a Qt key: the control keys by their codes, else the first byte of its text;
    // -1 for a key without a character (a modifier or function key).
    static int KeyCode(int qtKey, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ProgramSearchList list_;
    Events events_;
    void EventChange(int row);
    void EventTextChanged(const QString& text);
    void Hit(int64_t row);
    bool preparing_ = false;
    // The row the typed text found last: when editing ends (Return, the window closing) the
    // combo box reports that text's row as chosen, which is no new choice; and while the
    // user types on under the inline completion, the name it puts back is no new find.
    int64_t typedHit_ = -1;
};
