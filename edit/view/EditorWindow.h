#pragma once
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "edit/EditorWindowActions.h"
#include "model/EditorViews.h"
#include "edit/MenuEdit.h"
#include "edit/view/SequencerSlot.h"
#include <QtWidgets/QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FrontPanel;
class ParameterControlViews;
class InstrumentLink;
class EditorLinks;
class EditSession;
class MenuBarView;
class OnLineIndicator;
class QTimer;
class WoodPanel;
class CommandButton;
class ZeltLabel;

// The program editor's main window: the program panel or the sequencer panel under a row of
// drawn tool-bar buttons, a status line, an on-line indicator, wooden side panels, three
// one-shot timers and the menu bar. EditorWindows makes it; closing it ends the program.
class EditorWindow : public QMainWindow,
              public EditorHooks::MainWindow,
              public EditViews::MainWindow,
              public EditorWindowActions::Window {
    Q_OBJECT
public:
    // Its sequencer panel comes from the maker given; its drawn buttons and LEDs send their
    // commands to the dispatcher given.
    // Its menus, timers and keys reach outside the editor through links.
    EditorWindow(EditSession& session, InstrumentLink& link, EditorLinks& links, const SequencerSlot::Maker& sequencer,
                 ZeltCommand::Dispatcher& commands, ParameterControlViews& controls, EditorViews& views);
    ~EditorWindow() override;

    // Controls.
    QTimer* TimerED() const { return timerED_; }
    QTimer* OnLineRepaintTimer() const { return onLineRepaintTimer_; }
    EditViews::SequencerPanel* Sequencer() const { return sequencer_.Panel; }
    CommandButton* TBar(int index) const;
    FrontPanel* ProgramWidget() const { return programWidget_; }
    ZeltLabel* StatLab() const { return statLab_; }
    OnLineIndicator* StatOnLine() const { return statOnLine_; }
    QWidget* Content() const { return content_; }
    const MenuHandlers& Handlers() const { return handlers_; }

    // Content size (below the menu bar).
    void SetContentSize(int width, int height);

    // Control events.
    void RequestEditBuffer();
    void TBarBankChanged();
    void TBarSeqChanged();
    void StatLabOpen();
    void TimerEdAction();
    void TimerOnlineAction();

    // Window events.
    void EventActivate();
    bool EventKeyDown(int qtKey, const QString& text);
    void EventOpen();
    void EventResized();
    // Keeps the tool bar's row, its buttons and the status line, left of the right side panel
    // at any width.
    void PlaceRow();
    bool EventCancelClose();

    void LayOutOnOpen();
    void Initialize();
    void SetBounds(int left, int top, int width, int height);
    void SetSize(int width, int height);

    // EditorHooks::MainWindow / EditViews::MainWindow / EditorWindowActions::Window
    EditSession& Session() const override { return *session_; }
    int PanelMode() const override { return panelMode_; }
    void SetPanelMode(int mode) override { panelMode_ = mode; }
    float ScaleWN() const override { return scaleWN_; }
    ParameterControl::Place ControlPlace(int index) const override;
    void SetScaleWN(float factor) override { scaleWN_ = factor; }
    void SwitchPanels() override;
    int WindowLeft() const override;
    int WindowTop() const override;
    int Left() const override { return WindowLeft(); }
    int Top() const override { return WindowTop(); }
    void ShowAndActivate() override;
    void TBarSetVisible(int index, bool visible) override;
    EditorHooks::ControlBounds TBarBounds(int index) const override;
    void TBarSeqSet(const std::string& caption, int commandCode) override;
    void StatLabSetLeft(int left) override;
    int SequencerPanelWidth() const override;
    void SequencerPanelSetLeft(int left) override;
    void SequencerPanelSetBounds(int left, int top, int width, int height) override;
    void SequencerPanelScale(float factor) override;
    void SequencerPanelSetVisible(bool visible) override;
    bool SequencerPanelVisible() const override;
    void SequencerPanelLeave() override;
    void SequencerPanelPickPenMode(int x, int y) override;
    void ProgramPanelSetLeft(int left) override;
    void ProgramPanelSetVisible(bool visible) override;
    void ProgramPanelSetBounds(int left, int top, int width, int height) override;
    void ProgramPanelScale(float factor) override;
    void WoodLScaleMe(float factor) override;
    void WoodRScaleMe(float factor) override;
    void WoodRSetLeft(int left) override;
    void ReDraw(bool erase) override;
    void CloseWindow() override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool on) override;
    void RepaintOnLine() override;

    // Background colour by model; invalid for a model without one.
    static QColor BackColour(const ModelProfile& model);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls(const SequencerSlot::Maker& sequencer, ZeltCommand::Dispatcher& commands, ParameterControlViews& controls);
    // The editor's views this window belongs to: its panels and the commands get them.
    EditorViews& views_;
    CommandButton* ButtonOf(int member) const;

    EditSession* session_;
    InstrumentLink& link_;
    EditorLinks& links_;
    int panelMode_ = 0;
    float scaleWN_ = 0;
    bool opened_ = false;
    // A press activated the window ahead of the window system's activation, which follows it.
    bool activatedAhead_ = false;
    QWidget* content_ = nullptr;
    QTimer* editRequestTimer_ = nullptr;
    QTimer* timerED_ = nullptr;
    QTimer* onLineRepaintTimer_ = nullptr;
    SequencerSlot sequencer_;
    std::map<int, CommandButton*> tbar_;
    CommandButton* tbarWrite_ = nullptr;
    CommandButton* tbarBank_ = nullptr;
    CommandButton* tbarSeq_ = nullptr;
    FrontPanel* programWidget_ = nullptr;
    ZeltLabel* statLab_ = nullptr;
    int statLabHome_ = 997; // where the status line stands while the row has room for it
    WoodPanel* woodL_ = nullptr;
    WoodPanel* woodR_ = nullptr;
    OnLineIndicator* statOnLine_ = nullptr;
    MenuEdit menuModel_;
    MenuHandlers handlers_;
    MenuBarView* menuView_ = nullptr;
};
