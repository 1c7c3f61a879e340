#pragma once
#include "midi/ChannelSelector.h"
#include <QtWidgets/QWidget>

class QMenu;

// Draws an ChannelSelector box; a press pops up the channel menu.
class ChannelSelectorView : public QWidget {
public:
    ChannelSelectorView(ChannelSelector* model, QWidget* parent = nullptr);
    ~ChannelSelectorView() override;
    ChannelSelector* Model() const { return model_; }

    // The channel menu: "All Channels" then "Channel 1".."Channel 16", tags in the actions' data.
    static QMenu* BuildMenu(QWidget* parent);
    // Runs the menu modally and returns the chosen tag, -1 when dismissed.
    static int ExecMenu(QMenu& menu, const QPoint& at);
    void PopChan();
    static void DrawArrDown(QPainter& g, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    ChannelSelector* model_;
};
