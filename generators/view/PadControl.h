#pragma once
#include "base/Bytes.h"
#include "generators/PadApply.h"
#include "generators/PadPresets.h"
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class CommandButton;
class GeneratorServices;
class GeneratorWindowServices;
class LedCheck;
class PadCanvas;

// The XY pad panel: a 170-pixel pad whose horizontal position drives the parameters of the
// slots X-A and X-B and whose vertical position those of Y-A and Y-B, a Presets button, the
// four axis buttons and the "Timed reset" switch that throttles sending to a 100 ms timer.
class PadControl : public QWidget, private PadApply::Parameters {
    Q_OBJECT
public:
    PadControl(GeneratorServices& links, GeneratorWindowServices& services, QWidget* parent = nullptr);
    ~PadControl() override;

    // The presets, made with the pad; they count once it opens or loads a record.
    PadPresets& PresetList() { return padPresets_; }

    const PadApply& Applied() const { return apply_; }

    void LoadPad(const Bytes& record);
    Bytes SavePad() const;
    void SetMousePad(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb);
    void SetPreset(int64_t n);
    virtual void OnStart() {}

    void SetPadXA(int64_t entry);
    void SetPadXB(int64_t entry);
    void SetPadYA(int64_t entry);
    void SetPadYB(int64_t entry);
    std::string GetParDescription(int64_t entry) const;

    // The pad's mouse events (canvas pixels), callable as the mouse would.
    bool PADMouseDown(int x, int y);
    void PADMouseDrag(int x, int y);
    void PADMouseUp(int x, int y);
    void TimeParAction();
    // A wheel step on one of the five buttons (vertical delta; 0 changes nothing).
    void ButtonWheel(CommandButton* button, int verticalDelta);
    // The panel's opening; runs once, when it is first shown.
    void EventOpen();

signals:
    void EventPadMouseUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PadCanvas;
    GeneratorWindowServices& services_;
    int64_t MaxOf(int64_t byte) override;
    void Send(int64_t byte, int64_t value) override;
    void PaintPad(QPainter& g);
    void PadDrag(int64_t x, int64_t y);
    void Assign(CommandButton* button, int64_t entry);
    void AxisClicked(CommandButton* button);

    CommandButton* xa_ = nullptr;
    CommandButton* yb_ = nullptr;
    CommandButton* xb_ = nullptr;
    CommandButton* ya_ = nullptr;
    CommandButton* presets_ = nullptr;
    PadCanvas* pad_ = nullptr;
    LedCheck* resetB_ = nullptr;
    QTimer timePar_;
    PadApply apply_{*this};
    PadPresets padPresets_;
    // The presets count once the pad has shown or loaded one: until then it saves a blank
    // record and ignores the wheel and drags, as a pad never opened.
    bool presetsInUse_ = false;
    bool pressed_ = false; // a press on the pad started a drag
    bool opened_ = false;
    int64_t dragX_ = 0, dragY_ = 0; // the drag's last point, clamped to the pad
};
