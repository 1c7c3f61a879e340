#pragma once
#include "banks/ProgramSearchList.h"
#include <QtWidgets/QComboBox>
#include <string>

// The program search box: an editable combo box of every program name of the user banks.
// Choosing a row, or a typed text equal to a row's name (letter case ignored), selects that
// program on the instrument at once and raises Found; the keys that end a search raise
// CloseIt.
class ProgramSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ProgramSearchCombo(EditSession& session, QWidget* parent = nullptr);

    const ProgramSearchList& List() const { return list_; }

    void PrepareSearch(ProgramSearchList::Scope scope);
    void Search(int64_t row);
    int64_t FindSelected(const std::string& text) const { return list_.FindSelected(text); }

    // A key press with the key's code as the search reads it (ProgramSearchList); true when
    // the key is consumed.
    bool EventKeyDown(int code);
    // Code of a Qt key: the control keys by their codes, else the first byte of its text;
    // -1 for a key without a character (a modifier or function key).
    static int KeyCode(int qtKey, const QString& text);

signals:
    void Changed();
    void Changing(int64_t row);
    void Found(int64_t bank, int64_t program, const std::string& name);
    void CloseIt();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ProgramSearchList list_;
    void EventChange(int row);
    void EventTextChanged(const QString& text);
    void Hit(int64_t row);
    bool preparing_ = false;
    // The row the typed text found last: when editing ends (Return, the window closing) the
    // combo box reports that text's row as chosen, which is no new choice; and while the
    // user types on under the inline completion, the name it puts back is no new find.
    int64_t typedHit_ = -1;
};
