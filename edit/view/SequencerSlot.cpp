/*
 * Defines the static factory function object, which starts out empty.
 */
#include "edit/view/SequencerSlot.h"

std::function<SequencerSlot(EditSession&, QWidget*)> SequencerSlot::Make;
