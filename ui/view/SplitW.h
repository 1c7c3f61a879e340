#pragma once
#include "model/EditViews.h"
#include <QtWidgets/QWidget>
#include <functional>

class QLabel;

// The note picker: a borderless strip holding the note keyboard. It sets one note-valued
// target to the key picked: a program parameter (index below 120) or a sequencer step
// (120 + 16 * track + step, stored as twice the key). Picking the same key twice in a row
// closes it. One instance at a time; closing ends it and the next use makes a fresh one.
class SplitW : public QWidget, public EditViews::NotePicker {
    Q_OBJECT
public:
    // Where a pick goes; connected at start-up.
    struct Targets {
        std::function<void()> Set_Silence;                    // All Notes Off before a parameter
        std::function<void(int index, int value)> SetParameter; // the main window's program panel
        std::function<void(int step, int value)> SetStep;       // its sequencer panel, step 0..63
    };
    static Targets& Hooks();
    // Makes the keyboard control (raising KeyON, KeyOFF and ShowKey with the key).
    static std::function<QWidget*(QWidget* parent)> MakePiano;

    // The one instance, created hidden on first use.
    static SplitW* Instance();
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

    ~SplitW() override;

protected:
    SplitW();
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* piano_ = nullptr;
    QLabel* stat_ = nullptr;
};
