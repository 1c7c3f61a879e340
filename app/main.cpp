/*
 * Calls EditorStart::Install before AppView::Run, whose result becomes the exit code.
 */
#include "app/view/AppView.h"
#include "app/view/EditorStart.h"

int main(int argc, char** argv)
{
    EditorStart::Install();
    return AppView::Run(argc, argv);
}
