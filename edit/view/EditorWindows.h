#pragma once
#include "controls/ZeltCommand.h"
#include "controls/view/ParameterControlViews.h"
#include "edit/view/SequencerSlot.h"
#include "model/EditViews.h"
#include "model/view/WindowOwner.h"
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <memory>
#include <string>

class EditSession;
class EditorToolViews;
class EditorViews;
class EditorWindow;
class EditorLinks;
class InstrumentLink;
class SectionPopupWindow;
class TrackPopupWindow;

// The editor's main window and its two pop-ups, for one session: each is made on first use
// and deleted with this (one closed and deleted meanwhile is made again when next asked for).
// Their drawn buttons and LEDs send their commands to the editor's dispatcher on that session,
// which this is. Connections that reach the windows use this as their context, so they go
// with it. The panels a stored parameter shows on are these windows' (Panels).
class EditorWindows final : public QObject, public ZeltCommand::Dispatcher, public EditViews::Panels {
public:
    // The main window and the track pop-up get their sequencer panels from the maker given;
    // link is the session's connection, links what the windows' commands reach outside; tools
    // are the tool windows' menus and note picker, which the views reach. The main window is
    // kept in main, where the boxes made for the whole run find the window they go over.
    EditorWindows(EditSession& session, InstrumentLink& link, EditorLinks& links, const SequencerSlot::Maker& sequencer,
                  EditorToolViews& tools, WindowOwner<EditorWindow>& main);
    ~EditorWindows() override;
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // The main window, made, shown and opened on first use.
    EditorWindow& Main();
    // The main window once made, else null.
    EditorWindow* MainMade() const;
    // The pop-ups, made hidden on first use.
    SectionPopupWindow& SectionPopup();
    TrackPopupWindow& TrackPopup();
    TrackPopupWindow* TrackPopupMade() const;
    SectionPopupWindow* SectionPopupMade() const;
    // The views of the session's parameter controls that both program panels draw.
    ParameterControlViews& ControlViews() { return controlViews_; }

    // These windows as the engine asks for them: handed to the panels the windows make and to
    // the commands they run.
    EditorViews& Views();

    // The main window's status line, nothing before it is made; its on-line mark and dump
    // watch timers, nothing before it has opened.
    void SetStatusLine(const std::string& text);
    void StartOnLineWatch();
    void StartDumpWatch();

    // ZeltCommand::Dispatcher: the editor command of a drawn button or LED.
    void Command(int index, int code, int x, int value) override;

    // EditViews::Panels: the main window's panels once it is open, a pop-up's while it is up.
    EditViews::ProgramPanel* MainProgramPanel() const override;
    EditViews::SequencerPanel* MainSequencerPanel() const override;
    EditViews::ProgramPanel* PopupProgramPanel() const override;
    EditViews::SequencerPanel* PopupSequencerPanel() const override;

    // Deletes the windows (the toolkit goes before the wiring that owns this).
    void Close();

private:
    EditSession& session_;
    InstrumentLink& link_;
    EditorLinks& links_;
    const SequencerSlot::Maker& sequencer_;
    // Before the windows: their panels draw these views.
    ParameterControlViews controlViews_;
    class EngineViews;
    std::unique_ptr<EngineViews> views_;
    WindowOwner<EditorWindow>& main_;
    // The main window once opened: values show on its panels from then on.
    QPointer<EditorWindow> opened_;
    QPointer<SectionPopupWindow> section_;
    QPointer<TrackPopupWindow> track_;
};
