#pragma once

namespace AppVersion {
// Version of the application object, shown in the about window.
inline constexpr const char* Text = "3.0.3";
// The long version the splash and the about window show after "Version ".
inline constexpr const char* LongText = "3.0.3 by ZOR Instruments";
}
