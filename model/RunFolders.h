#pragma once
#include <string>

// The tests' seam into where files are read and written: the folders a test puts in place of
// the platform's, all in one place (the editor leaves them empty). Process-wide: set before the
// first file is read, then read where a path is made, by code that runs before any session or
// window exists and that every session shares. The executable's folder set so is treated as
// the real one (an install tree around it makes it an installed editor's; when it cannot be
// written, settings go to the configuration folder).
struct RunFolders {
    std::string Executable; // stands for the executable's folder; "" for the real one
    std::string Config;     // stands for the user's configuration folder; "" for the real one
    std::string Resources;  // the bundle's resources folder; "" to search for it
    int Generation = 0;     // bumped to drop every bundle file and picture read so far

    static RunFolders& OfThisRun();
};
