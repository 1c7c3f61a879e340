#pragma once
#include "controls/ToolBarButton.h"
#include "controls/view/ZeltControl.h"

#include <QtGui/QImage>

class QMenu;

// Shows a ToolBarButton: renders its look into its off-screen Picture() whenever the button
// asks, paints by copying that picture, hands it the left mouse button and shows its drop-down menu.
// It makes and keeps its button; Model() is the button to configure.
//
// In a tool bar (the button opens when first shown, so connect OpenMe before that):
//   auto* v = new ToolBarButtonView(bar);
//   v->setGeometry(x, y, 80, 18);
//   ToolBarButton& b = *v->Model();
//   connect(&b, &ToolBarButton::OpenMe, bar, [&b] { b.SetMe("BANKS", -1, 0); });
//   connect(&b, &ToolBarButton::Changed, bar, [] { ... });
//   // on look: b.SetValue(true); drop-down: b.AddMenuItem("Item", checked) and PopMenu.
class ToolBarButtonView : public ZeltControl, private ToolBarButton::Widget {
    Q_OBJECT
public:
    explicit ToolBarButtonView(QWidget* parent = nullptr);
    ~ToolBarButtonView() override;
    ToolBarButton* Model() { return &model_; }
    const ToolBarButton* Model() const { return &model_; }

    // The rendered look, as last rendered.
    const QImage& Picture() const { return picture_; }

    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void NewPicture() override;
    void Render() override;
    void Invalidate(bool erase) override;
    void Place(int64_t left, int64_t top, int64_t width, int64_t height) override;
    int64_t ShowMenu(const std::vector<ToolBarButton::MenuItem>& items, int64_t x, int64_t y) override;

    ToolBarButton model_;
    QImage picture_;
    QString captionTip_; // the tooltip this view set to show a shortened caption whole
};
