#pragma once
#include <string>

namespace Prefex_Module {
// The instrument's name for titles and questions.
inline std::string SYNTH_NAME() { return "Rerez a4"; }
}
