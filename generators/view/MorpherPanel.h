#pragma once
#include "generators/MorpherCore.h"
#include "controls/ProgramGrid.h"
#include "generators/view/GenKeys.h"
#include "generators/view/GenViewPanel.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <map>
#include <memory>

class GenBarGraph;
class GenFiltersPanel;
class LedCheck;
class GenScrollBar;
class GeneratorServices;
class GeneratorWindowServices;
class PadControl;
class QLabel;
class CommandButton;
class DoubleClicks;
class ProgramGridView;

// The graph canvas of the morpher: shows its picture (Picture()), which the engine's bar graph
// draws into; painting only copies it.
class MorphGraphCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MorphGraphCanvas(QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    // Places the canvas and gives it a new, blank picture of its size.
    void SetBounds(int64_t left, int64_t top, int64_t width, int64_t height);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage picture_;
};

// The "Program Morpher" panel of the generator window: program A chosen in ProgramAGrid, program B
// in ProgramBGrid (each grid filled from its row of source buttons), the 0..100 % slider StepSlider whose
// every new position sends that morph step to the edit buffer, the graph of A, B and the
// step, the three text lines, the two reset LEDs, the filter panel FiltersPanel (whose engine does
// the morphing) and the XY pad PadC. The sending logic lives in MorpherCore (Core()).
class MorpherPanel : public QWidget, public GenViewPanel, private ProgramGrid::Owner {
    Q_OBJECT
public:
    // links and services: the editor's, as the generator window was given them; keys: the
    // generator window's, for the keys typed over the panel; clicks: the application's
    // double-click detector, and drag: the row drag its window's grids share, for the program grids.
    MorpherPanel(const std::shared_ptr<GeneratorServices>& links, GeneratorWindowServices& services, GenKeys& keys,
                 DoubleClicks& clicks, GridDrag::State& drag, QWidget* parent);
    ~MorpherPanel() override;

    MorpherCore& Core() { return core_; }

    // Controls.
    CommandButton* ButB(int index) const;
    const QImage& Background() const { return background_; }

    // GenViewPanel
    QWidget* Widget() override { return this; }
    bool Loaded() const override { return loaded_; }
    void ConstructMe() override;
    void ResizeMe(int64_t width, int64_t height) override;
    void HideMe() override;
    GenFiltersPanel* FiltersPanel() const override { return filtersPanel_; }
    Bytes SavePad() override;
    void LoadPad(const Bytes& record) override;

    // Operations and handlers, callable as the controls would.
    void SetPrograms(int64_t position);
    void SetMorphPreset(int64_t bankA, int64_t rowA, int64_t bankB, int64_t rowB, int64_t position, int64_t padPreset);
    void StepSliderChanged();
    void FiltersPanelChanged();
    void ButAChanged(CommandButton* b);
    void ButBChanged(CommandButton* b);
    void ProgramAGridValueChanged(int64_t row);
    void ProgramBGridValueChanged(int64_t row);
    // Renders the background into Background.
    void PaintBackground();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    GeneratorServices& links_;
    GenKeys& keys_;
    void SourceChosen(ProgramGridView* grid, int index);
    std::string Caption(const ProgramGrid& grid, int64_t row, int64_t column) const override;
    void RowChosen(ProgramGrid& grid, int64_t row) override;
    void RedrawGraph(int64_t step);
    void SendAndDraw();

    MorpherCore core_;
    bool loaded_ = false; // the one-time set-up has run
    GenFiltersPanel* filtersPanel_ = nullptr;
    GenScrollBar* stepSlider_ = nullptr;
    std::map<int, CommandButton*> butA_, butB_;
    ProgramGridView* programAGrid_ = nullptr;
    ProgramGridView* programBGrid_ = nullptr;
    PadControl* padC_ = nullptr;
    LedCheck* resetM_ = nullptr;
    LedCheck* resetD_ = nullptr;
    QLabel* programALabel_ = nullptr;
    QLabel* toProgramBLabel_ = nullptr;
    QLabel* programBLabel_ = nullptr;
    MorphGraphCanvas* screen_ = nullptr;
    std::unique_ptr<GenBarGraph> graph_;
    QImage background_;
};
