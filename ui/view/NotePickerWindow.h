#pragma once
#include "model/EditViews.h"
#include "ui/view/NotePickerTargets.h"
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

template <class W>
class WindowOwner;
class QLabel;

// The note picker: a borderless strip holding the note keyboard. It sets one note-valued
// target to the key picked: a program parameter (index below 120) or a sequencer step
// (120 + 16 * track + step, stored as twice the key). Picking the same key twice in a row
// closes it. One a session; closing ends it and the next use makes a fresh one.
class NotePickerWindow : public QWidget, public EditViews::NotePicker {
    Q_OBJECT
public:
    // The owner's picker, created hidden on first use with the targets given (where its picks
    // go and what draws the keyboard; an open picker keeps its own); it goes with its owner.
    static NotePickerWindow* Open(WindowOwner<NotePickerWindow>& owner, std::unique_ptr<NotePickerTargets> targets);

public slots:
    void PianoCKeyOn(int key);
    void PianoCKeyOff(int key);
    void PianoCShowKey(int key);

public:
    // EditViews::NotePicker
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void ShowMe(int target) override;
    void CloseMe() override;

    ~NotePickerWindow() override;

protected:
    NotePickerWindow(WindowOwner<NotePickerWindow>& owner, std::unique_ptr<NotePickerTargets> targets);
    void closeEvent(QCloseEvent* event) override;

private:
    // Closed is ended: the owner lets it go at once, before it is deleted.
    WindowOwner<NotePickerWindow>& owner_;
    std::unique_ptr<NotePickerTargets> targets_;
    int target_ = 0;  // the parameter (below 120) or the step (120 on) a pick goes to
    int lastKey_ = 0; // the key of the last release
    bool open_ = true; // until it closes
    QWidget* piano_ = nullptr;
    QLabel* stat_ = nullptr;
};
