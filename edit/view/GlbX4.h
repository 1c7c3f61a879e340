#pragma once
#include "midi/PGlobals_Module.h"
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <map>

class QPushButton;

// Control-array elements: each carries the index it was made with.
class GlbX4SText : public QLabel {
public:
    GlbX4SText(int64_t index, QWidget* parent) : QLabel(parent), Index(index) {}
    const int64_t Index;
};
class GlbX4VS : public QSlider {
public:
    GlbX4VS(int64_t index, QWidget* parent) : QSlider(Qt::Horizontal, parent), Index(index) {}
    const int64_t Index;
};
class GlbX4qSc : public QComboBox {
public:
    GlbX4qSc(int64_t index, QWidget* parent) : QComboBox(parent), Index(index) {}
    const int64_t Index;
};
class GlbX4qSk : public QCheckBox {
public:
    GlbX4qSk(int64_t index, QWidget* parent) : QCheckBox(parent), Index(index) {}
    const int64_t Index;
};
class GlbX4Qsp : public QLabel {
public:
    GlbX4Qsp(int64_t index, QWidget* parent) : QLabel(parent), Index(index) {}
    const int64_t Index;
};

// The Rerez a4 global settings window: one control per global setting, each change sent at
// once; "Get" and every activation ask the instrument for its settings. One window at a time.
class GlbX4 : public QWidget, public PGlobals_Module::X4Controls {
public:
    // The open window, else a new one (creating it shows it).
    static GlbX4* Instance();
    // The open window, if any.
    static GlbX4* Existing();
    // The openers' entry: the window, shown (not blocking).
    static void ShowMe();

    ~GlbX4() override;

    // Elements by index; null for an index without one.
    GlbX4SText* SText(int64_t index) const;
    GlbX4VS* VS(int64_t index) const;
    GlbX4qSc* qSc(int64_t index) const;
    GlbX4qSk* qSk(int64_t index) const;
    GlbX4Qsp* Qsp(int64_t index) const;
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }

    // Handlers.
    void VS_ValueChanged(GlbX4VS* slider);
    void qSc_Open(GlbX4qSc* menu);
    void qSc_Change(GlbX4qSc* menu);
    void qSk_Action(GlbX4qSk* box);
    void PushButton1_Action();
    void PushButton2_Action();
    bool Event_KeyDown(const QString& key);
    void Event_Open();
    void Event_Close();
    void Event_Activate();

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
    GlbX4();
    void Layout();
    void CreateControls();

    std::map<int64_t, GlbX4SText*> sText_;
    std::map<int64_t, GlbX4VS*> vs_;
    std::map<int64_t, GlbX4qSc*> qSc_;
    std::map<int64_t, GlbX4qSk*> qSk_;
    std::map<int64_t, GlbX4Qsp*> qsp_;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    bool closed_ = false;
};
