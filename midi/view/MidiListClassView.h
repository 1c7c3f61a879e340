#pragma once
#include "midi/MidiListClass.h"
#include <QtWidgets/QListWidget>

// Shows a MidiListClass: one drawn row per port, the user's choice goes to the model.
class MidiListClassView : public QListWidget {
public:
    MidiListClassView(MidiListClass* model, QWidget* parent = nullptr);
    ~MidiListClassView() override;
    MidiListClass* Model() const { return model_; }
    // Brings rows and choice in line with the model.
    void Sync();
    // Draws row into the rectangle.
    static void PaintRow(QPainter& g, const QRect& cell, const MidiListClass::RowLook& look);

private:
    MidiListClass* model_;
    bool syncing_ = false;
};
