#pragma once
#include "model/StartValues.h"
#include "model/EditSession.h"

namespace StartValues {
// Switches sending off for one scope and puts back the value found on entry, also when
// the scope is left by an exception: a failed refresh never leaves sending off, and a
// refresh nested in another never switches sending on under it.
class QuietGuard {
public:
    explicit QuietGuard(EditSession& session) : session_(session), saved_(session.Quiet())
    {
        session_.SetQuiet(true);
    }
    ~QuietGuard() { session_.SetQuiet(saved_); }
    QuietGuard(const QuietGuard&) = delete;
    QuietGuard& operator=(const QuietGuard&) = delete;

private:
    EditSession& session_;
    bool saved_;
};
}
