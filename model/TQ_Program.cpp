#include "model/TQ_Program.h"
// Operations are filled in with the program model.
