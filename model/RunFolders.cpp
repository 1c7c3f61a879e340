/*
 * Holds the one process-wide instance, built on the first call and shared by later callers.
 */
#include "model/RunFolders.h"

RunFolders& RunFolders::OfThisRun()
{
    static RunFolders folders;
    return folders;
}
