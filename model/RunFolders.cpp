#include "model/RunFolders.h"

namespace {
RunFolders folders;
}

RunFolders& RunFolders::OfThisRun() { return folders; }
