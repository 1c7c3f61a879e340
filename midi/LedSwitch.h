#pragma once
#include <QtCore/QObject>

// An on/off switch drawn as an LED. A press flips it and then raises Clicked,
// so the owner reads the new state; SetValue never raises Clicked.
class LedSwitch : public QObject {
    Q_OBJECT
public:
    static constexpr int Size = 20;
    static constexpr const char* LitPicture = "msLED_Ch1.bmp";
    static constexpr const char* DarkPicture = "msLED_Ch0.bmp";

    bool Value = false;

    void SetValue(bool value);
    void MouseDown();

signals:
    void Clicked();
    // The value is to be drawn again (every SetValue, also with the value held).
    void Redraw();
};
