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

// The floating XY pad window (its owner is MousePadOwner). Its close box only hides it; it
// keeps its pad's current preset in "soundPad.prfn", read when it opens and written when it
// closes at quit.
class MousePad : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* FileName = "soundPad.prfn";

    MousePad(std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);
    ~MousePad() override;

    // Opening: the pad's record in the file joins the factory presets, when the file holds one.
    void LoadPadFile();
    // At quit: the window, hidden or shown, writes its pad file (once) and closes.
    void CloseAtQuit();

    // The pad record last read from or written to the file; none before either.
    const std::optional<Bytes>& PadRecord() const { return padRecord_; }

    bool FileLoadPad();
    void FileSavePad();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    std::shared_ptr<GeneratorServices> links_;
    std::shared_ptr<GeneratorWindowServices> services_;
    void SaveOnce();
    PadControl* padC_ = nullptr;
    bool saved_ = false;
    std::optional<Bytes> padRecord_;
};
