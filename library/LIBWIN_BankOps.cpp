/*
 * Keeps the one shared hook table, built on first use.
 */
#include "library/LIBWIN_BankOps.h"

LIBWIN_BankOps& LIBWIN_BankOps::Hooks()
{
    static LIBWIN_BankOps h;
    return h;
}
