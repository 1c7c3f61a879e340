#pragma once
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include <memory>
#include <utility>

// A fresh session (and connection) made with model in place of the test's, heard by the tests'
// views as each test's first session is (their answers stay as the test set them). What the
// test set on the session before is gone with it; the windows' wiring is made with it when the
// test asked for one (WiredSession()).
inline EditSession& FreshSession(std::shared_ptr<const InstrumentModel> model)
{
    EditSession& session = TestApp().NewSession(std::move(model));
    TestViews().Listen(session);
    return session;
}
