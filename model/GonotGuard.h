#pragma once
#include "model/Declarations.h"
#include "model/EditSession.h"

namespace Declarations {
// Switches sending off for one scope and puts back the value found on entry, also when
// the scope is left by an exception: a failed refresh never leaves sending off, and a
// refresh nested in another never switches sending on under it.
class GonotGuard {
public:
    explicit GonotGuard(EditSession& session) : session_(session), saved_(session.Quiet())
    {
        session_.SetQuiet(true);
    }
    ~GonotGuard() { session_.SetQuiet(saved_); }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;

private:
    EditSession& session_;
    bool saved_;
};
}
