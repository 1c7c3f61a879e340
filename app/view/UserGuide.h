#pragma once
#include <string>

class EditSession;

// The user guide: one HTML page in the resources the editor installs, made at build time from
// docs/user-guide.md. "Help On Line" and the About window's link open it.
namespace UserGuide {

inline constexpr const char* FileName = "UserGuide.html";
// The page's path, empty when the resources hold none.
std::string Path();
// Opens the page with the desktop's program for it (QDesktopServices); says where it is when
// none opens it.
void Open(EditSession& session);

} // namespace UserGuide
