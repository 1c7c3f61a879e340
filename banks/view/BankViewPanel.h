#pragma once
#include "banks/BankPanelsLayout.h"
#include "banks/view/BankViewLinks.h"
#include <QtWidgets/QWidget>

class UserBanksPanel;
class EditSession;

// The bank window's bank view: the bank lists panel and the category view side by side,
// the chosen one at the left edge, both as high as the container allows. There is no mode
// variable: the view at left 0 is the chosen one.
class BankViewPanel : public QWidget {
public:
    // The category view is made by links (it lives with the category view's own code); the
    // container only places it. The bank lists are made with the same links.
    BankViewPanel(EditSession& session, BankViewLinks& links, QWidget* parent = nullptr);

    UserBanksPanel* BankHolder() const { return bankHolder_; }

    // Both views take the container's height - 6; no left or width changes.
    void ResizeMe();
    void ShowCatlist();
    void ShowBanklist();
    // Runs ShowBanklist once (also at the first show).
    void Open();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    // The window's edge cuts nothing: the view on the right, or those of its lists, that do
    // not stand whole inside the window are not shown until they do.
    void ShowWhatFits();
    BankPanelsLayout::ContainerViews Current() const;
    void Apply(const BankPanelsLayout::ContainerViews& v);
    UserBanksPanel* bankHolder_ = nullptr;
    QWidget* catBank_ = nullptr;
    bool opened_ = false;
};
