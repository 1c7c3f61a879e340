#include "app/view/AppView.h"

#include <csignal>

int main(int argc, char** argv)
{
    // Before anything can write: past `ulimit -f` a write to a file (stderr sent to one, a
    // save) would end the process at once. Ignored, the write fails with EFBIG, and a save is
    // reported like one to a full disk, the old file kept.
    std::signal(SIGXFSZ, SIG_IGN);
    return AppView::Run(argc, argv);
}
