#include "app/view/SessionWiring.h"
#include "app/view/SeqPanelSlots.h"
#include "controls/view/ZeltLabel.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "model/EditSession.h"
#include "model/EditorToolViews.h"
#include "support/FakeEditorCommands.h"
#include "support/TestSession.h"
#include <QObject>
#include <gtest/gtest.h>
#include <memory>

namespace {
// No pen-mode menu and no note picker beside the windows.
struct NoTools final : EditorToolViews {
    int PenModeMenu(int, int) override { return -1; }
    EditViews::NotePicker* NotePicker(EditorViews&) override { return nullptr; }
    bool NotePickerOpen() const override { return false; }
};
}

// The session's wiring adds its own connections and cuts nobody else's: one made on the
// session before it still fires after it, and after the windows it went with are gone.
TEST(SessionWiring, ConnectionsMadeBeforeItStayAndItsOwnGoWithTheWindows)
{
    EditSession& session = TestSession();
    QObject earlier;
    std::vector<QString> told;
    QObject::connect(&session, &EditSession::StatusText, &earlier, [&told](const QString& text) { told.push_back(text); });
    SeqPanelSlots sequencer;
    NoTools tools;
    WindowOwner<EditorWindow> mainOwner;
    auto windows = std::make_unique<EditorWindows>(session, TestLink(), NoOpLinks(), sequencer, tools, mainOwner);
    EditorWindow& main = windows->Main();
    WireSession(session, *windows);

    emit session.StatusText("Ready");
    EXPECT_EQ(told, std::vector<QString>{"Ready"});
    EXPECT_EQ(main.StatLab()->CaptionText(), "Ready");

    windows->Close();
    windows.reset();
    emit session.StatusText("After");
    EXPECT_EQ(told, (std::vector<QString>{"Ready", "After"}));
}
