#include "app/view/AppView.h"

// The main editor window plugs in through AppView::FirstWindow before Run.
int main(int argc, char** argv)
{
    return AppView::Run(argc, argv);
}
