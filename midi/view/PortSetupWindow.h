#pragma once
#include <QtWidgets/QWidget>
#include <map>
#include <string>

class EditSession;
class PortSetup;
class QLabel;
class QPushButton;
class QCheckBox;
class PortListView;
class LedSwitchView;
class ChannelSelectorView;
class MSButtonView;

// The MIDI setup window on screen: draws the PortSetup instance and forwards the
// user's actions to it. Made hidden with the instance and shown by its owner,
// SetupWindowScreen (MidiSetup::Show).
class PortSetupWindow : public QWidget {
public:
    explicit PortSetupWindow(PortSetup& model);
    ~PortSetupWindow() override;

    PortSetup& Model() { return *model_; }
    // The instance drawn; none once detached.
    const PortSetup* Shown() const { return model_; }
    QWidget* Control(const std::string& name) const;
    // Takes the instance's layout and status look.
    void Refresh();
    // The instance is ending: forget it.
    void Detach();

    QLabel* StatC = nullptr;
    QPushButton* Welcl = nullptr;
    QPushButton* PollButton = nullptr;
    PortListView *ControllerPorts = nullptr, *InstrumentInPorts = nullptr, *InstrumentOutPorts = nullptr;
    LedSwitchView *ControllerSwitch = nullptr, *ClockThruSwitch = nullptr;
    ChannelSelectorView* MChannel = nullptr;
    MSButtonView *PortsTab = nullptr, *ControllerTab = nullptr, *EmptyTab = nullptr;
    QCheckBox *CheckMS = nullptr, *RealCheck = nullptr, *SysChk = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    PortSetup* model_;
    std::map<std::string, QWidget*> controls_;
};
