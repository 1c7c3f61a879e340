#pragma once
#include <string>

namespace InstrumentName {
// The instrument's name for titles and questions.
inline std::string SYNTH_NAME() { return "Rerez a4"; }
}
