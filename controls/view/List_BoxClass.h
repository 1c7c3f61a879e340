#pragma once
#include "controls/view/oList_BoxClass.h"

// The write dialog's bank and program lists: the same skinned list box under the name
// those panels use.
class List_BoxClass : public oList_BoxClass {
public:
    using oList_BoxClass::oList_BoxClass;
};
