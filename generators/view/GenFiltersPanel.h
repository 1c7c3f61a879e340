#pragma once
#include "generators/view/FilterEntryGrid.h"
#include <QtWidgets/QWidget>
#include <cstdint>
#include <map>
#include <memory>

class AddToWin;
class GeneratorEngine;
template <class W>
class WindowOwner;
class GeneratorServices;
class LedCheck;
class GenScrollBar;
class CommandButton;

// The exclude-parameter filter panel of the genetics and morpher views: owns the view's
// generator engine (Engine()) and keeps its exclusion bytes and the controls in step (an E box
// per entry in EntryGrid, a group LED per parameter group, "Reset All"), and carries
// "Add to Lib" (the add-to-library dialog for the edit program) and "Write" (asks the
// instrument for its edit buffer to write it). The engine alone holds the state.
//
// A host makes one, places it, and calls Open() once (the engine exists from then on); it
// calls ResizeMe with its height, LoadPref after the engine read its settings file, and may
// listen to Changed (every exclusion change by the user).
class GenFiltersPanel : public QWidget, private FilterEntryGrid::Owner {
    Q_OBJECT
public:
    // "Add to Lib" opens its dialog in addTo.
    GenFiltersPanel(std::shared_ptr<GeneratorServices> links, WindowOwner<AddToWin>& addTo, QWidget* parent = nullptr);
    ~GenFiltersPanel() override;

    // The generator engine the panel keeps its exclusions in; null before Open().
    GeneratorEngine* Engine() const { return engine_.get(); }
    // True while Reset clears the grid (its cell changes then exclude nothing on their own).
    bool Resetting() const { return resetting_; }

    CommandButton* ResetBut() const { return resetBut_; }
    // The group LED with that index (0..21, 100), null for any other.
    LedCheck* FilterLed(int64_t index) const;

    // Runs the opening once: engine, LED places, grid, scroll bar link.
    void Open();
    void SetParGrid();
    void ExcludeParameters(int64_t button, int64_t group, bool on);
    void ResizeMe(int64_t h);
    void LoadPref();

    // Handlers of the controls (callable as the controls would).
    void PpGridCellAction(int row, int column);
    bool PpGridCellClick(int row, int column);
    bool PpGridMouseWheel();
    void FilterLedClicked(LedCheck* sender);
    void ResetButChanged();
    void ButAddChanged();
    void ButWriteChanged();

signals:
    void OpenMe();
    void Changed();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool EntryCellClick(int row, int column) override { return PpGridCellClick(row, column); }
    bool EntryWheel() override { return PpGridMouseWheel(); }

    // Shared: the add-to-library dialog it opens may outlive the panel.
    std::shared_ptr<GeneratorServices> links_;
    WindowOwner<AddToWin>& addTo_;
    FilterEntryGrid* entryGrid_ = nullptr;
    GenScrollBar* entryScrollBar_ = nullptr;
    CommandButton* resetBut_ = nullptr;
    CommandButton* butAdd_ = nullptr;
    CommandButton* butWrite_ = nullptr;
    std::map<int64_t, LedCheck*> filterLeds_;
    std::unique_ptr<GeneratorEngine> engine_;
    int64_t filterCount_ = 0;
    bool resetting_ = false;
    bool opened_ = false;
};
