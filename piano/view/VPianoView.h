#pragma once
#include "piano/VPiano.h"
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

class EditSession;
template <class W>
class WindowOwner;

class QLabel;
class QSlider;
class GrandPianoView;
class PianoWheelView;
class TransWin;

// The "V-Piano" window: keyboard, pitch and modulation wheels, the channel, velocity and
// octave labels with their hidden slider, the transparency button and the status line.
// One for the session; closing it only hides it.
class VPianoView : public QWidget {
public:
    // The owner's window, created (opened and shown) on first use; its computer keys show
    // their status with showStat.
    static VPianoView* Open(WindowOwner<VPianoView>& owner, EditSession& session, ComputerKeys::ShowStatus showStat);
    // The "Piano" editor command: shows the owner's window and brings it to the front.
    static void ShowPiano(WindowOwner<VPianoView>& owner, EditSession& session, ComputerKeys::ShowStatus showStat);

    VPiano& Piano() { return piano_; }
    GrandPianoView* Keyboard() const { return grandP_; }
    PianoWheelView* ModWheel() const { return modC11_; }
    PianoWheelView* BendWheel() const { return wheelC11_; }
    QLabel* ChannelText() const { return midiBox_; }
    QLabel* VelocityText() const { return labVol_; }
    QLabel* OctaveText() const { return labOct_; }
    // The transparency box its button opens, made on first use; it goes with the window.
    TransWin* TransBox();
    QSlider* AdjustSlider() const { return slid_; }
    QLabel* StatusText() const { return stat_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public:
    ~VPianoView() override;

private:
    VPianoView(EditSession& session, ComputerKeys::ShowStatus showStat);
    void Refresh();
    // Made before the piano, which plays its keyboard.
    GrandPianoView* grandP_;
    VPiano piano_;
    PianoWheelView* modC11_ = nullptr;
    PianoWheelView* wheelC11_ = nullptr;
    QLabel* midiBox_ = nullptr;
    QLabel* labVol_ = nullptr;
    QLabel* labOct_ = nullptr;
    QWidget* cTrans_ = nullptr;
    QSlider* slid_ = nullptr;
    QLabel* stat_ = nullptr;
    bool opened_ = false;
    QPointer<TransWin> transBox_;
    bool resized_ = false;
};
