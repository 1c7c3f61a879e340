#pragma once
#include "app/AppWiring.h"
#include "app/view/SeqPanelSlots.h"
#include <memory>

class App;
class BankWiring;
class EditorCommandsWiring;
class EditorViews;
class UserQuestions;
template <class T>
class SessionLink;

// The composition root of the windows' side: made for the application's current editing state,
// it makes, in order, what each part is handed and connects the editor. Each area's objects are
// its members, so they live exactly as long as the state they serve.
class EditorWiring final : public AppWiring {
public:
    explicit EditorWiring(App& app);
    ~EditorWiring() override;

private:
    // The user's message boxes and questions, as the session's calls reach them.
    std::unique_ptr<UserQuestions> questions_;
    std::unique_ptr<SessionLink<UserQuestions>> questionsLink_;
    // The editor window's side: the sequencer panel of its windows, the views the engine reaches.
    SeqPanelSlots sequencer_;
    std::unique_ptr<EditorViews> views_;
    std::unique_ptr<EditorCommandsWiring> commands_;
    std::unique_ptr<BankWiring> banks_;
};
