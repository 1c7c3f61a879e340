#pragma once
#include "banks/BankWindowLayout.h"
#include "banks/BankWindowServices.h"
#include "banks/view/BankWindowPanels.h"
#include "model/view/WindowOwner.h"
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>

class EditSession;
class QMenuBar;
class QVBoxLayout;

// The bank window: a tool bar over one of three views (bank lists, librarian, Phantom banks).
// One for the session; closing it hides it, quitting closes it.
class BankWindow : public QWidget {
public:
    // The window owner holds, made (and shown) when it holds none, with the panels and what
    // the menu commands reach outside this folder, which it keeps for its life.
    static BankWindow* Open(WindowOwner<BankWindow>& owner, EditSession& session, BankWindowPanels& panels,
                            BankWindowServices& services);
    // The panels it was made with.
    BankWindowPanels& Panels() const { return panels_; }

    // The panels and the content area they stand in (window coordinates of the layout).
    QWidget* Librarian() const { return librarian_; }
    QWidget* Phantom() const { return phantom_; }
    QWidget* ToolBarC() const { return toolbar_; }
    QWidget* Banks() const { return banks_; }
    QWidget* Area() const { return area_; }

    int ViewType() const { return view_.View; }

    void ResizeMe();
    void ShowBank();
    void ShowLib();
    void ShowPhan();
    void UpdateCaptions();

    // Shown and brought to the front.
    void ShowWindow();
    ~BankWindow() override;

    // The handlers registered under the menu-item names when the window was built.
    // The menu bar installed now.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    BankWindow(EditSession& session, BankWindowPanels& panels, BankWindowServices& services);
    void AddMenuHandlers(BankWindowServices& services);
    void InstallMenuBar(int view);
    void EventActivate();
    void EventDeactivate();
    void EnableLists(bool on);
    void PlacePanel(QWidget* panel, const BankWindowLayout::Rect& r, const std::function<void()>& resize);

    EditSession& session_;
    // A window left from an ended session reads nothing of it any more.
    bool sessionEnded_ = false;
    BankWindowPanels& panels_;
    BankWindowLayout::ViewState view_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* area_ = nullptr;
    QWidget* librarian_ = nullptr;
    QWidget* phantom_ = nullptr;
    QWidget* toolbar_ = nullptr;
    QWidget* banks_ = nullptr;
    std::array<QMenuBar*, 3> bars_{};
    QMenuBar* current_ = nullptr;
    std::map<std::string, std::function<bool(int)>> handlers_;
};
