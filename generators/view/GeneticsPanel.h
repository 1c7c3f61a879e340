#pragma once
#include "generators/GeneticsCore.h"
#include "controls/ProgramGrid.h"
#include "generators/view/GenKeys.h"
#include "generators/view/GenViewPanel.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <map>
#include <memory>

class ArrowButton;
class GenFiltersPanel;
class GenScrollBar;
class GeneratorServices;
class GeneratorWindowServices;
class QCheckBox;
class CommandButton;
class DoubleClicks;
class ProgramGridView;
class OffspringList;
class PadControl;
class Program;

// The "Program Genetics" panel of the generator window: parents from the bank memory in
// MotherGrid ("Mommy") and FatherGrid ("Daddy"), their source buttons, the four function buttons, the
// kids list, the Top Offspring list with its arrow and Clear, the filter panel FiltersPanel and the
// place of the XY pad PadC. What it does lives in GeneticsCore (Core()); this class lays the
// controls out, hands their events to the core and shows the results.
class GeneticsPanel : public QWidget, public GenViewPanel, private ProgramGrid::Owner {
    Q_OBJECT
public:
    // links and services: the editor's, as the generator window was given them; keys: the
    // generator window's, for the keys typed over the panel; clicks: the application's
    // double-click detector, and drag: the row drag its window's grids share, for the program grids.
    GeneticsPanel(const std::shared_ptr<GeneratorServices>& links, GeneratorWindowServices& services, GenKeys& keys,
                  DoubleClicks& clicks, GridDrag::State& drag, QWidget* parent);
    ~GeneticsPanel() override;

    GeneticsCore& Core() { return core_; }

    // The panel's XY pad.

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
    void Generate(int64_t function);
    bool AddToTopOf(const Program& program);
    void ButMChanged(CommandButton* b);
    void ButDChanged(CommandButton* b);
    void MotherGridValueChanged(int64_t row);
    void FatherGridValueChanged(int64_t row);
    void KidsChange();
    void TopListChange();
    void TopListDropObject(const std::string& text);
    void ButCtChanged();
    void AddKidToTopList();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    GeneratorServices& links_;
    GenKeys& keys_;
    void SourceChosen(ProgramGridView* grid, int index);
    void ParentChosen(ProgramGridView* grid, int64_t row);
    std::string Caption(const ProgramGrid& grid, int64_t row, int64_t column) const override;
    void RowChosen(ProgramGrid& grid, int64_t row) override;
    void SyncTopList();

    GeneticsCore core_;
    bool loaded_ = false; // the one-time set-up has run
    QCheckBox* autoA_ = nullptr;
    OffspringList* topList_ = nullptr;
    OffspringList* kids_ = nullptr;
    GenFiltersPanel* filtersPanel_ = nullptr;
    GenScrollBar* topListScrollBar_ = nullptr;
    GenScrollBar* kidsScrollBar_ = nullptr;
    std::map<int, CommandButton*> butM_, butD_, butGen_;
    ProgramGridView* motherGrid_ = nullptr;
    ProgramGridView* fatherGrid_ = nullptr;
    CommandButton* butCT_ = nullptr;
    ArrowButton* toTopArrow_ = nullptr;
    PadControl* padC_ = nullptr;
};
