#pragma once
#include "edit/ParamViews.h"
#include "model/EditViews.h"
#include "edit/EditorWindowActions.h"
#include "model/EditorViews.h"
#include "edit/MenuEdit.h"
#include <QtWidgets/QMainWindow>
#include <functional>
#include <map>
#include <memory>

class EditACon;
class EditSession;
class MenuBarView;
class OnLineIndicator;
class QTimer;
class WoodPanel;
class ZeltBut;
class ZeltLabel;

// The program editor's main window: the program panel or the sequencer panel under a row of
// drawn tool-bar buttons, a status line, an on-line indicator, wooden side panels, three
// one-shot timers and the menu bar. One instance for the whole run; closing it ends the program.
class EditorWindow : public QMainWindow,
              public EditorHooks::MainWindow,
              public EditViews::MainWindow,
              public EditorWindowActions::Window {
    Q_OBJECT
public:
    // What the sequencer panel gives the window; made by MakeSQ. An empty factory leaves
    // a blank panel.
    struct SequencerSlot {
        QWidget* widget = nullptr;
        EditViews::SequencerPanel* panel = nullptr;
        std::function<void(float)> ScaleMe;
        std::function<void()> CloseMe;
        std::function<void(int x, int y)> SelectPenMode;
    };
    static std::function<SequencerSlot(QWidget* parent)> MakeSQ;

    // The one instance, created (and shown) on first use; a window that outlives a session
    // shows the one given last.
    static EditorWindow* Instance(EditSession& session);
    // The instance once it has been made, else null.
    static EditorWindow* Existing();
    // Makes the windows an earlier start-up made work on the session given, and connects the
    // drawn buttons' commands and the status line to it.
    static void RegisterHooks(EditSession& session);
    // The status line's text, when the window exists.
    static void SetStatusLine(const std::string& text);
    // Repaints the on-line mark while the window exists.
    static void RepaintOnLine();
    // The panels a parameter change shows on: the main window's once it exists, the pop-ups'
    // while they are up.
    static const ParamViews::Panels& ShownPanels(EditSession& session);

    ~EditorWindow() override;

    // Controls.
    QTimer* Timer1() const { return timer1_; }
    QTimer* TimerED() const { return timerED_; }
    // Start the dump-answer and on-line indicator timers of the instance, when there is one.
    static void StartDumpWatch();
    static void StartOnLineWatch();
    QTimer* TimerONLINE() const { return timerONLINE_; }
    QWidget* SQ() const { return sq_.widget; }
    EditViews::SequencerPanel* SQPanel() const { return sq_.panel; }
    ZeltBut* TBar(int index) const;
    ZeltBut* TBar_WRITE() const { return tbarWrite_; }
    ZeltBut* TBar_BANK() const { return tbarBank_; }
    ZeltBut* TBar_SEQ() const { return tbarSeq_; }
    EditACon* EA() const { return ea_; }
    ZeltLabel* StatLab() const { return statLab_; }
    WoodPanel* WoodL() const { return woodL_; }
    WoodPanel* WoodR() const { return woodR_; }
    OnLineIndicator* STAT_OnLine() const { return statOnLine_; }
    QWidget* Content() const { return content_; }
    const MenuHandlers& Handlers() const { return handlers_; }
    MenuBarView* MenuView() const { return menuView_; }
    // The window's menu bar items (their checks and visibility change with the model).
    MenuEdit& MenuModel() { return menuModel_; }

    // Content size (below the menu bar).
    void setContentSize(int width, int height);

    // Control events.
    void Timer1_Action();
    void TBar_BANK_Changed();
    void TBar_SEQ_Changed();
    void StatLab_Open();
    void TimerED_Action();
    void TimerONLINE_Action();

    // Window events.
    void Event_Activate();
    bool Event_KeyDown(int qtKey, const QString& text);
    void Event_Open();
    void Event_Resized();
    bool Event_CancelClose();

    void Constuct();
    void Initialize();
    void setBounds(int left, int top, int width, int height);
    void setSize(int width, int height);

    // EditorHooks::MainWindow / EditViews::MainWindow / EditorWindowActions::Window
    EditSession& Session() const override { return *session_; }
    int Panel_Mode() const override { return panelMode_; }
    void SetPanel_Mode(int mode) override { panelMode_ = mode; }
    float ScaleWN() const override { return scaleWN_; }
    void SetScaleWN(float factor) override { scaleWN_ = factor; }
    void SwitchPanels() override;
    int WindowLeft() const override;
    int WindowTop() const override;
    int Left() const override { return WindowLeft(); }
    int Top() const override { return WindowTop(); }
    void ShowAndActivate() override;
    void TBar_SetVisible(int index, bool visible) override;
    EditorHooks::ControlBounds TBar_Bounds(int index) const override;
    void TBar_SEQ_Set(const std::string& caption, int commandCode) override;
    void StatLab_SetLeft(int left) override;
    int SQ_Width() const override;
    void SQ_SetLeft(int left) override;
    void SQ_setBounds(int left, int top, int width, int height) override;
    void SQ_ScaleMe(float factor) override;
    void SQ_SetVisible(bool visible) override;
    bool SQ_Visible() const override;
    void SQ_CloseMe() override;
    void SQ_SelectPenMode(int x, int y) override;
    void EA_SetLeft(int left) override;
    void EA_SetVisible(bool visible) override;
    void EA_setBounds(int left, int top, int width, int height) override;
    void EA_ScaleMe(float factor) override;
    void WoodL_ScaleMe(float factor) override;
    void WoodR_ScaleMe(float factor) override;
    void WoodR_SetLeft(int left) override;
    void reDraw(bool erase) override;
    void CloseWindow() override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool on) override;

    // Background colour by model byte; invalid for a model without one.
    static QColor BackColour(int model);

protected:
    explicit EditorWindow(EditSession& session);
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void setSession(EditSession& session);
    ZeltBut* button(int member) const;

    EditSession* session_;
    int panelMode_ = 0;
    float scaleWN_ = 0;
    bool opened_ = false;
    QWidget* content_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timerED_ = nullptr;
    QTimer* timerONLINE_ = nullptr;
    SequencerSlot sq_;
    std::map<int, ZeltBut*> tbar_;
    ZeltBut* tbarWrite_ = nullptr;
    ZeltBut* tbarBank_ = nullptr;
    ZeltBut* tbarSeq_ = nullptr;
    EditACon* ea_ = nullptr;
    ZeltLabel* statLab_ = nullptr;
    WoodPanel* woodL_ = nullptr;
    WoodPanel* woodR_ = nullptr;
    OnLineIndicator* statOnLine_ = nullptr;
    MenuEdit menuModel_;
    MenuHandlers handlers_;
    MenuBarView* menuView_ = nullptr;
};
