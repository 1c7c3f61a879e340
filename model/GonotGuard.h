#pragma once
#include "model/Declarations.h"

namespace Declarations {
// Switches sending off for one scope and puts back the value found on entry, also when
// the scope is left by an exception: a failed refresh never leaves sending off, and a
// refresh nested in another never switches sending on under it.
class GonotGuard {
public:
    GonotGuard() : saved_(GONOT) { GONOT = 1; }
    ~GonotGuard() { GONOT = saved_; }
    GonotGuard(const GonotGuard&) = delete;
    GonotGuard& operator=(const GonotGuard&) = delete;

private:
    int saved_;
};
}
