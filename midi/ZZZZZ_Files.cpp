#include "midi/ZZZZZ.h"
#include "model/Declaration_Module.h"
#include "base/FileError.h"
#include "model/Migration_Module.h"
#include "model/Program_Hooks.h"
#include <QFile>
#include <QFileInfo>

namespace ZZZZZ {
std::function<int(const std::string&)> MOKBoxHook;

Bytes Open_File(const std::string& path)
{
    const QString p = QString::fromStdString(path);
    const QFileInfo info(p);
    if (!info.exists() || info.size() == 0)
        return {};
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(path, "cannot open");
    // Read straight into the result: a collection file is tens of megabytes, and a growing
    // buffer copied once more costs several times the read itself.
    Bytes out(size_t(info.size()));
    size_t got = 0;
    while (got < out.size()) {
        const qint64 n = f.read(reinterpret_cast<char*>(out.data() + got), qint64(out.size() - got));
        if (n <= 0)
            break;
        got += size_t(n);
    }
    out.resize(got);
    if (got == size_t(info.size())) {
        // A file that grew since it was measured is read to its end.
        const QByteArray rest = f.readAll();
        out.insert(out.end(), rest.begin(), rest.end());
    }
    if (f.error() != QFileDevice::NoError)
        throw FileError(path, "cannot read");
    return out;
}

bool Save_Settings(const std::string& path, const Bytes& data) { return Migration_Module::Save_File(path, data); }

void MOKBox(const std::string& text)
{
    if (MOKBoxHook)
        Declaration_Module::OKSelect = MOKBoxHook(text);
}

void MsgBox(const std::string& text)
{
    if (Program_Hooks::ShowMessage)
        Program_Hooks::ShowMessage(text);
}

bool YesNo(const std::string& text) { return Program_Hooks::AskYesNo ? Program_Hooks::AskYesNo(text) : false; }
}
