#pragma once
#include "model/EditorViews.h"
#include <QtWidgets/QWidget>

class PanelLook;

class FrontPanel;
class ParameterControlViews;
class EditSession;
class EditorLinks;
namespace ZeltCommand {
class Dispatcher;
}

// The section pop-up: a box window holding a second program panel at base size, moved so
// that one section fills the window. Created hidden, shown and hidden again, never closed;
// EditorWindows makes it.
class SectionPopupWindow : public QWidget, public EditorHooks::SectionPopup {
    Q_OBJECT
public:
    // Hidden; its panel's sync LEDs send their commands to the dispatcher given.
    // Its panel and keys reach outside the editor through links.
    SectionPopupWindow(EditSession& session, EditorLinks& links, ZeltCommand::Dispatcher& commands, ParameterControlViews& controls,
                       EditorViews& views);
    // Title and panel rectangle (base coordinates) of a section 1..10; false for others.
    struct Section {
        const char* Title;
        int Left, Top, Width, Height;
    };
    static bool SectionOf(int section, const PanelLook& model, Section& out);

    FrontPanel* ProgramWidget() const { return programWidget_; }
    // Up from its activation until the main window's, which hides it (PutDown).
    bool Up() const { return up_; }
    void PutDown();
    void ShowMe(int section) override;
    void ReDraw(bool erase) override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EditSession* session_;
    EditorLinks& links_;
    FrontPanel* programWidget_ = nullptr;
    bool up_ = false;
};
