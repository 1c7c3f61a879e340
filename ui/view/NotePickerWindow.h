#pragma once
#include "model/EditViews.h"
#include "ui/view/NotePickerTargets.h"
#include <QtWidgets/QWidget>
#include <functional>

class EditSession;
class QLabel;

// The note picker: a borderless strip holding the note keyboard. It sets one note-valued
// target to the key picked: a program parameter (index below 120) or a sequencer step
// (120 + 16 * track + step, stored as twice the key). Picking the same key twice in a row
// closes it. One instance at a time; closing ends it and the next use makes a fresh one.
class NotePickerWindow : public QWidget, public EditViews::NotePicker {
    Q_OBJECT
public:
    // Where a pick goes and what draws the keyboard; connected at start-up, which checks it.
    // Unconnected, the picker shows an empty strip and a pick goes nowhere.
    static void Connect(NotePickerTargets& targets);
    static void Disconnect();
    static bool Connected();

    // The one instance, created hidden on first use; it marks the session it was last asked
    // for by as having the picker open.
    static NotePickerWindow* Instance(EditSession& session);
    static bool Exists();

    int ParamX = 0; // the target
    int mValue = 0; // the key of the last release

    QWidget* Piano_C() const { return piano_; }
    QLabel* STAT() const { return stat_; }

public slots:
    void Piano_C_KeyON(int key);
    void Piano_C_KeyOFF(int key);
    void Piano_C_ShowKey(int key);

public:
    // EditViews::NotePicker
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void ShowMe(int target) override;

    ~NotePickerWindow() override;

protected:
    explicit NotePickerWindow(EditSession& session);
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* piano_ = nullptr;
    QLabel* stat_ = nullptr;
    EditSession* session_;
};
