#pragma once
#include "midi/InstrumentGlobals.h"
#include "model/ModelProfile.h"
#include "model/SessionWindow.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <map>

class EditSession;
class QPushButton;

// The indexed controls of the models' global windows: each carries the index it
// was made with (for all but the captions, the global parameter index it shows).
class GlbSText : public QLabel {
public:
    GlbSText(int64_t index, QWidget* parent) : QLabel(parent), Index(index) {}
    const int64_t Index;
};
class GlbVS : public QSlider {
public:
    GlbVS(int64_t index, QWidget* parent) : QSlider(Qt::Horizontal, parent), Index(index) {}
    const int64_t Index;
};
class GlbqSc : public QComboBox {
public:
    GlbqSc(int64_t index, QWidget* parent) : QComboBox(parent), Index(index) {}
    const int64_t Index;

protected:
    void paintEvent(QPaintEvent* e) override;
};
class GlbqSk : public QCheckBox {
public:
    GlbqSk(int64_t index, QWidget* parent) : QCheckBox(parent), Index(index) {}
    const int64_t Index;
};
class GlbQsp : public QLabel {
public:
    GlbQsp(int64_t index, QWidget* parent) : QLabel(parent), Index(index) {}
    const int64_t Index;
};

// The global settings window of the session's instrument model, laid out and driven as its
// model object gives them. One window at a time.
class GlobalsWindow : public QWidget, public InstrumentGlobals::X4Controls {
public:
    using Row = InstrumentGlobals::WindowLayout::Row;
    using WindowLayout = InstrumentGlobals::WindowLayout;

    // The session's window, else a new one (creating it shows it); null for a model without
    // global settings. A window of another model (the session's model changed) is closed.
    static GlobalsWindow* Of(EditSession& session);
    // The open window, if any.
    static GlobalsWindow* Existing();
    // The openers' entry: the window, shown (not blocking).
    static void ShowMe(EditSession& session);

    ~GlobalsWindow() override;

    // An open window asked for again in a later session works on that one.
    void SetSession(EditSession& session) { session_ = &session; }

    // Elements by index; null for an index without one.
    GlbSText* SText(int64_t index) const;
    GlbVS* VS(int64_t index) const;
    GlbqSc* QSc(int64_t index) const;
    GlbqSk* QSk(int64_t index) const;
    GlbQsp* Qsp(int64_t index) const;
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }
    // Every control in creation (tab) order.
    const std::vector<QWidget*>& Controls() const { return order_; }

    // Handlers.
    void VsValueChanged(GlbVS* slider);
    void QScOpen(GlbqSc* menu);
    void QScChange(GlbqSc* menu);
    void QSkAction(GlbqSk* box);
    void PushButton1Action();
    void PushButton2Action();
    bool EventKeyDown(const QString& key);
    void EventOpen();
    void EventClose();
    void EventActivate();

    // What the display sets.
    void SetSlider(int index, int value) override;
    void SetValueLabel(int index, const std::string& text) override;
    void SetPopupRow(int index, int row) override;
    void SetChecked(int index, bool on) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void AlignCaptions();
    GlobalsWindow(EditSession& session, const WindowLayout& layout, const InstrumentGlobals::Variant& routines);
    const InstrumentGlobals::Variant& Routines() const { return routines_; }

    EditSession* session_;
    const WindowLayout& layout_;
    const InstrumentGlobals::Variant& routines_;
    std::map<int64_t, GlbSText*> sText_;
    std::map<int64_t, GlbVS*> vs_;
    std::map<int64_t, GlbqSc*> qSc_;
    std::map<int64_t, GlbqSk*> qSk_;
    std::map<int64_t, GlbQsp*> qsp_;
    std::vector<QWidget*> order_;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    bool closed_ = false;
};
