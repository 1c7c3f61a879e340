#pragma once
#include "base/Bytes.h"
#include "controls/GridDrag.h"
#include "generators/view/GenKeys.h"
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>

class DoubleClicks;
class EditSession;
class GenViewPanel;
template <class W>
class WindowOwner;
class GeneratorServices;
class GeneratorWindowServices;
class QKeyEvent;
class QScrollArea;
class GeneticsPanel;

// The generator window: shows the genetics panel (SndMut) or the morpher panel (MorpherC),
// one at a time over the whole window, and decides when each view's settings file is read
// (the first showing of the view in the run) and written (each switch to the other view,
// and at quit, once the view has been shown). One for the session; closing only hides.
//
// The window is made with the editor's services (GeneratorServices for the engines and panels,
// GeneratorWindowServices for the window and its pads) and hands them to what it makes. The
// morpher panel plugs in through GeneratorWindowServices::MakeMorpher, which builds it inside
// the window. Without one the window has no morpher view and ShowGen(true) does nothing.
class GeneratorsWindow : public QWidget, public GenKeys {
    Q_OBJECT
public:
    // The owner's window, created (and shown) on first use with the application's
    // double-click detector and the services given (an open window keeps its own).
    static GeneratorsWindow* Open(WindowOwner<GeneratorsWindow>& owner, DoubleClicks& clicks,
                                  std::shared_ptr<GeneratorServices> links, std::shared_ptr<GeneratorWindowServices> services);

    GeneticsPanel* SndMut() const { return sndMut_; }
    GenViewPanel* MorpherC() const { return morpher_.get(); }
    // The double-click detector the window's program grids are made with.
    DoubleClicks& Clicks() const { return clicks_; }
    GridDrag::State& Drag() { return drag_; }
    // The services the window was made with, for the panels made inside it.
    const std::shared_ptr<GeneratorServices>& Links() const { return links_; }
    GeneratorWindowServices& Services() const { return *services_; }
    ~GeneratorsWindow() override;

    // False: genetics view, True: morpher view.
    void ShowGen(bool morpher);
    // Writes the settings file of each view that has been shown in the run (at quit).
    void SaveSettings();

    // The key handler of the window and its panels: true when the key was used.
    bool KeyDown(QKeyEvent* e) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    GeneratorsWindow(DoubleClicks& clicks, std::shared_ptr<GeneratorServices> links,
                     std::shared_ptr<GeneratorWindowServices> services);
    void HideView(GenViewPanel* view, int64_t channel);
    void ShowView(GenViewPanel* view, GenViewPanel* other, int64_t channel, const char* title);
    void SaveView(GenViewPanel* view, int64_t channel);
    // The room the views are laid out in: the window's, never narrower than the views need.
    QSize ViewSize() const;

    DoubleClicks& clicks_;
    // One mouse drags one row at a time across the window's grids.
    GridDrag::State drag_;
    std::shared_ptr<GeneratorServices> links_;
    std::shared_ptr<GeneratorWindowServices> services_;
    // The views stand in it: on a screen narrower than the window they scroll sideways.
    QScrollArea* scroll_ = nullptr;
    QWidget* views_ = nullptr;
    GeneticsPanel* sndMut_ = nullptr;
    std::unique_ptr<GenViewPanel> morpher_;
};
