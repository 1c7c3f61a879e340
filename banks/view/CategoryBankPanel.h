#pragma once
#include <QtWidgets/QWidget>
#include <array>
#include <string>

class EditSession;
class QLabel;
class BankSlotList;
class ToolBarButtonView;

// The bank view's second face: the programs of one category across the user banks, or one
// whole user bank, in one list; a chosen row selects its program on the instrument. Keeps
// no state beyond its list and its status line.
class CategoryBankPanel : public QWidget {
    Q_OBJECT
public:
    explicit CategoryBankPanel(EditSession& session, QWidget* parent = nullptr);

    ToolBarButtonView* ButC(int index) const { return butC_[size_t(index)]; }
    ToolBarButtonView* ButS(int index) const { return butS_[size_t(index)]; }
    ToolBarButtonView* ButB(int index) const { return butB_[size_t(index)]; }
    BankSlotList* PrCat() const { return prCat_; }

    void ButCOpenMe(int index);
    void ButCChanged(int index);
    void ButSOpenMe(int index);
    void ButSChanged(int index);
    void ButBOpenMe(int index);
    void ButBChanged(int index);
    void PrCatAction(int64_t bank, int64_t program);

protected:
    void EventOpen();
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool PrCatCellBackgroundPaint(QPainter& g, QSize cell, int row, int column);
    bool PrCatCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y);
    void DrawRow(QPainter& g, QSize cell, int row, bool selected) const;
    ToolBarButtonView* MakeButton(int left, int top, int width);

    EditSession& session_;

    std::array<ToolBarButtonView*, 32> butC_{};
    std::array<ToolBarButtonView*, 3> butS_{};
    std::array<ToolBarButtonView*, 4> butB_{};
    QLabel* stat_ = nullptr;
    BankSlotList* prCat_ = nullptr;
    bool opened_ = false;
};
