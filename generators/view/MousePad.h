#pragma once
#include "base/Bytes.h"
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <string>

class PadControl;

// The floating XY pad window. It exists at most once; its close box only hides it, and it
// keeps its pad's current preset in "soundPad.prfn", read when it is created and written
// when it closes at quit.
class MousePad : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* FileName = "soundPad.prfn";

    static MousePad* Instance();     // creates the window when there is none
    static MousePad* Existing();
    // Editor command "X-Y PAD": creates and centres the window the first time, else shows it.
    static void ShowMousePad();
    // At quit: the window, hidden or shown, closes and writes its pad file.
    static void CloseAtQuit();

    PadControl* PadC() const { return padC_; }
    std::optional<Bytes> GF_PADSET;

    bool FileLoadPad();
    void FileSavePad();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

public:
    ~MousePad() override;

private:
    MousePad();
    void SaveOnce();
    PadControl* padC_ = nullptr;
    bool saved_ = false;
};
