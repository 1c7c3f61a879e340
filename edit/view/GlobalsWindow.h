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

// A global settings window driven by its model's layout and its model's global routines
// (InstrumentGlobals::VariantDK, KB, X4). One window of a model at a time.
class GlobalsWindow : public QWidget, public InstrumentGlobals::X4Controls {
public:
    struct Row {
        char array; // T caption, V slider, C pop-up, K check box, Q value label, 1 "OK", 2 "Get"
        int64_t index;
        int left, top, width, height;
        const char* text;
        int min, max, initial;
        bool shown;
        bool enabled = true;
    };
    struct WindowLayout {
        ModelId model;
        int width, height;
        const Row* rows;
        size_t rowCount;
        InstrumentGlobals::X4Controls* InstrumentGlobals::State::*registry; // where the engine finds the open window
        int64_t warnOffIndex;                   // the check box that asks before it goes off, -1: none
        int64_t lastLabelledSlider;             // sliders up to this index update their label
        bool returnPressesOK;
    };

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
    GlobalsWindow(EditSession& session, const WindowLayout& layout);
    // The session's window of kind W, made on first use (creating it shows it); one that was
    // closed counts as gone, even before it is deleted.
    template <class W>
    static W* Of(EditSession& session)
    {
        QPointer<W>& window = SessionWindow<W>::Of(session);
        if (!window || window->closed_)
            window = new W(session);
        return window.data();
    }
    // The open window of kind W, if any.
    template <class W>
    static W* Existing()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<W*>(widget); window && !window->closed_)
                return window;
        return nullptr;
    }
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void AlignCaptions();
    const InstrumentGlobals::Variant& Routines() const;

    EditSession* session_;
    const WindowLayout& layout_;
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

// The Desktop's global settings window.
class GlbDK : public GlobalsWindow {
public:
    static GlbDK* Of(EditSession& session); // the session's window, else a new one (creating it shows it)
    static GlbDK* Existing();
    static void ShowMe(EditSession& session);

private:
    friend class GlobalsWindow;
    explicit GlbDK(EditSession& session);
};

// The Keyboard's global settings window.
class GlbKB : public GlobalsWindow {
public:
    static GlbKB* Of(EditSession& session);
    static GlbKB* Existing();
    static void ShowMe(EditSession& session);

private:
    friend class GlobalsWindow;
    explicit GlbKB(EditSession& session);
};
