#pragma once
#include <string>

// Where the application's bundle resources (pictures, packs, data files) lie.
namespace BundlePaths {
// The resources folder, ending with "/", or "" when none is found.
// Looked up in this order: the tests' folder (RunFolders::Resources),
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

// Moves when a test drops what was read (RunFolders::Generation); accessors that hold
// something reload then. In a normal run everything read is kept to the end.
int Generation();
}
