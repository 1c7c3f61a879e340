#include "edit/view/SequencerSlot.h"

std::function<SequencerSlot(QWidget*)> SequencerSlot::Make;
