#pragma once
#include <QtWidgets/QWidget>
#include <map>
#include <string>
#include <vector>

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

    // The controls; the instance's control views are none once detached.
    QLabel* StatC() const { return statC_; }
    PortListView* ControllerPorts() const { return controllerPorts_; }
    PortListView* InstrumentInPorts() const { return instrumentInPorts_; }
    PortListView* InstrumentOutPorts() const { return instrumentOutPorts_; }
    LedSwitchView* ControllerSwitch() const { return controllerSwitch_; }
    LedSwitchView* ClockThruSwitch() const { return clockThruSwitch_; }
    ChannelSelectorView* MChannel() const { return mChannel_; }
    MSButtonView* PortsTab() const { return portsTab_; }
    MSButtonView* ControllerTab() const { return controllerTab_; }
    MSButtonView* EmptyTab() const { return emptyTab_; }
    QCheckBox* CheckMS() const { return checkMs_; }
    QCheckBox* RealCheck() const { return realCheck_; }
    QCheckBox* SysChk() const { return sysChk_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    PortSetup* model_;
    std::map<std::string, QWidget*> controls_;
    // The views drawing the instance's own controls, dropped with it.
    std::vector<QWidget*> modelViews_;
    QLabel* statC_ = nullptr;
    QPushButton* welcl_ = nullptr;
    QPushButton* pollButton_ = nullptr;
    PortListView* controllerPorts_ = nullptr;
    PortListView* instrumentInPorts_ = nullptr;
    PortListView* instrumentOutPorts_ = nullptr;
    LedSwitchView* controllerSwitch_ = nullptr;
    LedSwitchView* clockThruSwitch_ = nullptr;
    ChannelSelectorView* mChannel_ = nullptr;
    MSButtonView* portsTab_ = nullptr;
    MSButtonView* controllerTab_ = nullptr;
    MSButtonView* emptyTab_ = nullptr;
    QCheckBox* checkMs_ = nullptr;
    QCheckBox* realCheck_ = nullptr;
    QCheckBox* sysChk_ = nullptr;
};
