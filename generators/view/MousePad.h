#pragma once
#include "base/Bytes.h"
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class GeneratorServices;
class GeneratorWindowServices;
class PadControl;

// The floating XY pad window. It exists at most once; its close box only hides it, and it
// keeps its pad's current preset in "soundPad.prfn", read when it is created and written
// when it closes at quit.
class MousePad : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* FileName = "soundPad.prfn";

    // Creates the window, with the services given, when there is none.
    static MousePad* Instance(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);
    static MousePad* Existing();
    // Editor command "X-Y PAD": creates (with the services given) and centres the window the
    // first time, else shows it.
    static void ShowMousePad(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);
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
    MousePad(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);
    std::shared_ptr<GeneratorServices> links_;
    std::shared_ptr<GeneratorWindowServices> services_;
    void SaveOnce();
    PadControl* padC_ = nullptr;
    bool saved_ = false;
};
