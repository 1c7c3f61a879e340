#pragma once
#include "controls/ToolBarButton.h"
#include "controls/view/ZeltControl.h"

#include <QtGui/QImage>
#include <memory>

class QMenu;

// Shows a ToolBarButton: renders its look into its off-screen Picture() whenever the button
// asks, paints by copying that picture, hands it the left mouse button and shows its drop-down menu.
// Without a model given it keeps one of its own; Model() is the button to configure.
//
// In a tool bar (the button opens when first shown, so set OpenMe before that):
//   auto* v = new ToolBarButtonView(nullptr, bar);
//   v->setGeometry(x, y, 80, 18);
//   ToolBarButton& b = *v->Model();
//   b.OpenMe = [&b] { b.SetMe("BANKS", -1, 0); };
//   b.Changed = [] { ... };
//   // on look: b.SetValue(true); drop-down: b.AddMenuItem("Item", checked); b.PopMenu = ...;
class ToolBarButtonView : public ZeltControl {
    Q_OBJECT
public:
    explicit ToolBarButtonView(ToolBarButton* model = nullptr, QWidget* parent = nullptr);
    ~ToolBarButtonView() override;
    ToolBarButton* Model() const { return model_; }

    // The rendered look, as last rendered.
    const QImage& Picture() const { return picture_; }
    // The menu while it is shown (for tests and accessibility), else null.
    QMenu* ShownMenu() const { return shownMenu_; }

    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void MakePicture();
    void RenderLook();
    int64_t ShowDropMenu(const std::vector<ToolBarButton::MenuItem>& items, int64_t x, int64_t y);

    std::unique_ptr<ToolBarButton> own_;
    ToolBarButton* model_;
    QImage picture_;
    QString captionTip_; // the tooltip this view set to show a shortened caption whole
    QMenu* shownMenu_ = nullptr;
};
