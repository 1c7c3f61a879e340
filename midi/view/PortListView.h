#pragma once
#include "midi/PortList.h"
#include <QtWidgets/QListWidget>

// Shows a PortList: one drawn row per port, the user's choice goes to the model.
class PortListView : public QListWidget {
public:
    PortListView(PortList* model, QWidget* parent = nullptr);
    ~PortListView() override;
    PortList* Model() const { return model_; }
    // Brings rows and choice in line with the model.
    void Sync();
    // Draws row into the rectangle.
    static void PaintRow(QPainter& g, const QRect& cell, const PortList::RowLook& look);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    PortList* model_;
    bool syncing_ = false;
};
