#include "app/view/AppView.h"

int main(int argc, char** argv) { return AppView::Run(argc, argv); }
