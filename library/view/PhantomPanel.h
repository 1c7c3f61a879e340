#pragma once
#include "library/PhantomList.h"
#include <QTimer>
#include <QWidget>
#include <functional>

class PhantomCollection;
class PhantomListView;
class ProgramDrag;
class QLabel;
class ToolBarButtonView;

// The Phantom panel: the collection's bank list and program list (Phantom mode) or the four
// factory banks (factory mode), the EDIT button and a status line. Self-contained, so the
// bank window can host it; it draws the collection's rows, shown afresh when it opens.
class PhantomPanel : public QWidget {
    Q_OBJECT
public:
    // drag: the session's drag controller; the program menu's rename opens rename on the row.
    PhantomPanel(PhantomCollection& phc, ProgramDrag& drag, std::function<void(int row)> rename, QWidget* parent = nullptr);
    ~PhantomPanel() override;
    // The rename dialog the program menu opens on a row.
    const std::function<void(int row)>& Rename() const { return rename_; }

    void ShowPhantom();  // "PHANTOM BANKS"
    void ShowFactory();  // "FACTORY BANKS"
    void UpdateStatus(const std::string& text);
    // Lays the labels and lists out down the panel's height.
    void ResizeMe();

    PhantomList& FactoryRows() { return factoryRows_; }
    const PhantomList& FactoryRows() const { return factoryRows_; }
    PhantomListView* BankCombo() const { return bankCombo_; }
    PhantomListView* ProgramCombo() const { return programCombo_; }

    // Caption of the selected factory row while the factory list shows, else "".
    std::string FactorySelection() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    PhantomList factoryRows_;
    PhantomListView* bankCombo_ = nullptr;
    PhantomListView* facList_ = nullptr;
    PhantomListView* programCombo_ = nullptr;
    ToolBarButtonView* butPhantomBanks_ = nullptr;
    ToolBarButtonView* factoryButton_ = nullptr;
    ToolBarButtonView* editButton_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* labelB_ = nullptr;
    QLabel* labelP_ = nullptr;
    QTimer timerStat_;
    PhantomCollection& collection_;
    ProgramDrag& drag_;
    std::function<void(int row)> rename_;
};
