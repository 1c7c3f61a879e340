#pragma once
#include <string>

namespace InstrumentName {
// The instrument's name for titles and questions.
inline std::string SynthName() { return "Rerez a4"; }
}
