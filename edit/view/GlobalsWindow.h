#pragma once
#include "midi/InstrumentGlobals.h"
#include "model/ModelProfile.h"
#include "model/view/WindowOwner.h"
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>
#include <map>

class EditSession;
class MainWindowServices;
class QPushButton;

// The indexed controls of the models' global windows: each carries the index it
// was made with (for all but the captions, the global parameter index it shows).
class GlobalsCaption : public QLabel {
public:
    GlobalsCaption(int64_t index, QWidget* parent) : QLabel(parent), index_(index) {}
    int64_t Index() const { return index_; }

private:
    const int64_t index_;
};
class GlobalsSlider : public QSlider {
public:
    GlobalsSlider(int64_t index, QWidget* parent) : QSlider(Qt::Horizontal, parent), index_(index) {}
    int64_t Index() const { return index_; }

private:
    const int64_t index_;
};
class GlobalsMenu : public QComboBox {
public:
    GlobalsMenu(int64_t index, QWidget* parent) : QComboBox(parent), index_(index) {}
    int64_t Index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const int64_t index_;
};
class GlobalsCheckBox : public QCheckBox {
public:
    GlobalsCheckBox(int64_t index, QWidget* parent) : QCheckBox(parent), index_(index) {}
    int64_t Index() const { return index_; }

private:
    const int64_t index_;
};
class GlobalsValueText : public QLabel {
public:
    GlobalsValueText(int64_t index, QWidget* parent) : QLabel(parent), index_(index) {}
    int64_t Index() const { return index_; }

private:
    const int64_t index_;
};

// The global settings window of the session's instrument model, laid out and driven as its
// model object gives them. One window at a time.
class GlobalsWindow : public QWidget {
public:
    using Row = InstrumentGlobals::WindowLayout::Row;
    using WindowLayout = InstrumentGlobals::WindowLayout;

    // The owner's window, else a new one (creating it shows it); null for a model without
    // global settings. A window of another model (the session's model changed) is closed. Its
    // keys play through keys.
    static GlobalsWindow* Open(WindowOwner<GlobalsWindow>& owner, EditSession& session, MainWindowServices& keys);
    // The owner's window while it is open (a closed one waits to be deleted), else null.
    static GlobalsWindow* Live(const WindowOwner<GlobalsWindow>& owner);
    // The openers' entry: the window, shown (not blocking).
    static void ShowMe(WindowOwner<GlobalsWindow>& owner, EditSession& session, MainWindowServices& keys);

    ~GlobalsWindow() override;

    // Elements by index; null for an index without one.
    GlobalsCaption* Caption(int64_t index) const;
    GlobalsSlider* Slider(int64_t index) const;
    GlobalsMenu* Menu(int64_t index) const;
    GlobalsCheckBox* CheckBox(int64_t index) const;
    GlobalsValueText* ValueText(int64_t index) const;
    // Every control in creation (tab) order.
    const std::vector<QWidget*>& Controls() const { return order_; }

    // Handlers.
    void SliderValueChanged(GlobalsSlider* slider);
    void MenuOpen(GlobalsMenu* menu);
    void MenuChange(GlobalsMenu* menu);
    void CheckBoxAction(GlobalsCheckBox* box);
    void CloseButtonAction();
    void RequestButtonAction();
    bool EventKeyDown(const QString& key);
    void EventOpen();
    void EventClose();
    void EventActivate();

    // What the display sets (the session's Global...Shown, heard while the window is open).
    void SetSlider(int index, int value);
    void SetValueLabel(int index, const std::string& text);
    void SetPopupRow(int index, int row);
    void SetChecked(int index, bool on);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void AlignCaptions();
    GlobalsWindow(EditSession& session, MainWindowServices& keys, const WindowLayout& layout, const GlobalRoutines& routines);
    const GlobalRoutines& Routines() const { return routines_; }

    EditSession* const session_;
    MainWindowServices& keys_;
    const WindowLayout& layout_;
    const GlobalRoutines& routines_;
    std::map<int64_t, GlobalsCaption*> captions_;
    std::map<int64_t, GlobalsSlider*> sliders_;
    std::map<int64_t, GlobalsMenu*> menus_;
    std::map<int64_t, GlobalsCheckBox*> checkBoxes_;
    std::map<int64_t, GlobalsValueText*> valueTexts_;
    std::vector<QWidget*> order_;
    QPushButton* closeButton_ = nullptr;
    QPushButton* requestButton_ = nullptr;
    bool closed_ = false;
    std::vector<QMetaObject::Connection> shown_;
};
