/*
 * Keeps the programs of the drag under way as copies. DRAG_COUNT, not the vector's size, says how
 * many are valid: reset only zeroes the count, and add_Program reuses the old slots before it
 * appends.
 */
#include "generators/GenDrag.h"
#include "base/ModuleState.h"
#include "model/TQ_Program.h"

namespace GenDrag {
State state;
// Assigning in place keeps the DRAG and DRAG_COUNT references into state valid.
static const ModuleState::Registrar reg("GenDrag", [] { state = State{}; });

void reset() { DRAG_COUNT = 0; }

bool add_Program(const TQ_Program& p, bool restart)
{
    if (restart)
        DRAG_COUNT = 0;
    // At a count of 1,000 one more still goes in; at 1,001 the call is refused.
    if (DRAG_COUNT > DragBound)
        return false;
    auto copy = std::make_shared<TQ_Program>();
    copy->CopyFrom(p);
    if (size_t(DRAG_COUNT) < DRAG.size())
        DRAG[size_t(DRAG_COUNT)] = copy;
    else
        DRAG.push_back(copy);
    ++DRAG_COUNT;
    return true;
}

// Returning true also empties the drag; false leaves the copies for the receiver to take.
bool DRAG_CANCEL(const std::string& text, const std::string& own)
{
    if (DRAG_COUNT == 0)
        return true;
    if (text == own) {
        reset();
        return true;
    }
    if (text != KidsText && text != TopText && text != LibText && text != BankText && text != PhantomText) {
        reset();
        return true;
    }
    return false;
}

std::vector<std::string> PictureLines()
{
    auto name = [](int64_t i) { return DRAG[size_t(i)] ? DRAG[size_t(i)]->trimName() : std::string(); };
    if (DRAG_COUNT <= 0 || size_t(DRAG_COUNT) > DRAG.size())
        return {};
    std::vector<std::string> lines{name(0)};
    if (DRAG_COUNT != 1)
        lines.push_back("... " + name(DRAG_COUNT - 1));
    return lines;
}
}
