#pragma once
#include <string>

// The folders this run uses in place of the platform's, all in one place. Process-wide: set
// once before the first file is read (a test's set-up, an odd install), then read where a path
// is made, by code that runs before any session or window exists and that every session shares.
struct RunFolders {
    std::string Executable; // stands for the executable's folder; "" for the real one
    std::string Config;     // stands for the user's configuration folder; "" for the real one
    std::string Resources;  // the bundle's resources folder; "" to search for it
    int Generation = 0;     // bumped each time what was read of the bundle is dropped

    static RunFolders& OfThisRun();
};
