#pragma once
#include "controls/view/OffspringList.h"

// The write dialog's bank and program lists: the same skinned list box under the name
// those panels use.
class SkinnedList : public OffspringList {
public:
    using OffspringList::OffspringList;
};
