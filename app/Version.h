#pragma once

namespace App_Version {
// Version of the application object, shown in the about window.
inline constexpr const char* Text = "3.0.3";
}
