#pragma once
#include "library/PhantomList.h"
#include <QTimer>
#include <QWidget>

class PhantomCollection;
class PhantomListView;
class ProgramDrag;
class QLabel;
class ToolBarButtonView;

// The Phantom panel: the collection's bank list and program list (Phantom mode) or the four
// factory banks (factory mode), the EDIT button and a status line. Self-contained, so the
// bank window can host it; binds its lists to the collection when it opens and again each
// time it is shown.
class PhantomPanel : public QWidget {
    Q_OBJECT
public:
    // drag: the run's drag controller, null when the start-up did not make it.
    PhantomPanel(PhantomCollection& phc, ProgramDrag* drag, QWidget* parent = nullptr);

    void ShowPhantom();  // "PHANTOM BANKS"
    void ShowFactory();  // "FACTORY BANKS"
    void UpdateStatus(const std::string& text);
    // Lays the labels and lists out down the panel's height.
    void ResizeMe();

    PhantomList BankRows, ProgRows, FactoryRows;
    PhantomListView* BankCombo;
    PhantomListView* FacList;
    PhantomListView* ProgramCombo;
    ToolBarButtonView* ButPhantomBanks;
    ToolBarButtonView* FactoryButton;
    ToolBarButtonView* EditButton;
    QLabel* Stat;
    QLabel* LabelB;
    QLabel* LabelP;
    QTimer TimerStat;

    // Caption of the selected factory row while the factory list shows, else "".
    std::string FactorySelection() const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    PhantomCollection& collection_;
    ProgramDrag* const drag_;
};
