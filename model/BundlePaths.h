#pragma once
#include <string>

// Where the application's bundle resources (pictures, packs, data files) lie.
namespace BundlePaths {
// The resources folder, ending with "/", or "" when none is found.
// Looked up in this order: the folder set by SetResourcesFolder (the test seam),
// "resources" beside the executable, "resources" one folder above the executable
// (test programs in the build tree), then InstalledFolder under the folder above the
// executable (the editor installed in <prefix>/bin).
std::string ResourcesFolder();
// Where cmake --install puts the resources, under the install prefix.
inline constexpr const char* InstalledFolder = "share/virir-editor/resources";

// The resources of a program in programFolder, found by the same search (no test seam).
struct Found {
    std::string Folder;     // ending with "/", or "" when none is found
    bool Installed = false; // found under <prefix>/share beside <prefix>/bin: an installed editor
};
Found ResourcesOf(const std::string& programFolder);

// Points every accessor at another folder (tests); "" goes back to the search.
void SetResourcesFolder(const std::string& folder);

// Bumped by ForgetAllForTests; accessors that hold something reload when it moves.
int Generation();

// Drops every held file and picture so the next call reads again (tests only:
// in a normal run everything read is kept to the end).
void ForgetAllForTests();
}
