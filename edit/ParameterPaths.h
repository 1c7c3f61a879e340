#pragma once

#include "model/ParameterPathsState.h"
#include "model/EditSession.h"
#include "model/EditorViews.h"

class EditorLinks;

// The editor commands of the drawn buttons and LEDs. (A parameter edit, a received change and
// its display are the session's model object's paths: InstrumentModel::Edit and the others.)
namespace ParameterPaths {
// The editor command dispatcher of the drawn buttons and LEDs; unknown codes do nothing. What
// opens outside the editor goes through links; the editor's views are those given.
void SendCommandMessage(EditSession& session, EditorLinks& links, EditorViews& views, int index, int code, int x, int value);
// The command code that the sequencer panel gives the "Edit" button of track 4.
inline constexpr int EditTrack4Code = 504;
// Toggles a sequencer track (0..3) of the edit program between all steps 0 and all steps at
// their maximum (the run's value maxima).
void ResetTrack(const std::shared_ptr<Program>& edit, const RunState::State& run, EditorViews& views, long long track);
// Lays the main window out for the program view (97) or the sequencer view (98).
void SwitchPrgSeq(EditSession& session, EditorHooks::MainWindow& window, long long view);
// Rescales the main window's content to a window width.
void ScaleALL(EditSession& session, EditorHooks::MainWindow& window, float width);
}
