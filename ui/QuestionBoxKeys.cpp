/*
 * Gives the message box its captions and maps keys to buttons: Return and Enter mean OK with or
 * without Alt, while C, O and N count only with it.
 */
#include "ui/QuestionBoxKeys.h"
#include <QtCore/Qt>

namespace QuestionBoxKeys {
const char* Caption(int member)
{
    switch (member) {
    case Cancel: return "&Cancel";
    case OK: return "&OK";
    case NO: return "&NO";
    default: return "";
    }
}

std::optional<int> ButtonForKey(int qtKey, bool alt)
{
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return OK;
    if (!alt)
        return std::nullopt;
    switch (qtKey) {
    case Qt::Key_C: return Cancel;
    case Qt::Key_O: return OK;
    case Qt::Key_N: return NO;
    default: return std::nullopt;
    }
}
}
