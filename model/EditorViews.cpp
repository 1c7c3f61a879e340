#include "model/EditorViews.h"
#include "base/Wiring.h"

namespace {
EditorViews*& slot()
{
    static EditorViews* views = nullptr;
    return views;
}
}

void EditorViews::Install(EditorViews* views) { slot() = views; }
EditorViews* EditorViews::Installed() { return slot(); }
EditorViews& EditorViews::Required() { return Wiring::Require(slot(), "EditorViews"); }
