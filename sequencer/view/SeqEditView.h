#pragma once
#include "sequencer/SeqEdit.h"

#include <QtWidgets/QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class SeqEditPiano;
class UpDownArrows;
template <class W>
class WindowOwner;

// The "Sequencer Edit" step editor window: draws the engine's state (SeqEdit) and hands
// it every control event. Closing discards it; the next opening starts afresh.
class SeqEditView : public QWidget, public SeqEditSurface {
public:
    // Its owner deletes it with the editor it belongs to.
    friend class WindowOwner<SeqEditView>;
    static constexpr uint32_t Background = 0x2E3335;

    // The owner's window, made on first use (a received note never makes one).
    static SeqEditView* Open(WindowOwner<SeqEditView>& owner, EditSession& session);

    SeqEdit& Edit() { return edit_; }

    QWidget* ButS(int i) const { return butS_.at(size_t(i)); }
    QCheckBox* AutoI() const { return autoI_; }

    // SeqEditSurface.
    void RepaintStep(int step) override;
    void RepaintBars() override;
    void RepaintButO(int index) override;
    void SetScrollBar(int step, int value) override;
    void PaintKeyUP(int key) override;
    void PaintKeyDN(int key) override;
    void ShowWindow() override;
    void CloseWindow() override;

protected:
    ~SeqEditView() override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit SeqEditView(EditSession& session);
    void CreateControls();

    SeqEdit edit_;
    SeqEditPiano* piano_ = nullptr;
    std::array<QWidget*, 2> butO_{};
    std::array<QWidget*, 16> butS_{}, stepValueLabels_{};
    QWidget *noteNameBar_ = nullptr, *noteNumberBar_ = nullptr;
    QPushButton* ok_ = nullptr;
    UpDownArrows *semitoneArrows_ = nullptr, *octaveArrows_ = nullptr;
    QComboBox* keyOffsetBox_ = nullptr;
    QLabel* keyOffsetLabel_ = nullptr;
    QCheckBox* autoI_ = nullptr;
    std::array<QScrollBar*, 16> stepSliders_{};
};
