/*
 * Reads a whole file through WholeFile and hands saves to QuitAndSave, adding no steps of its own
 * to the saving.
 */
#include "midi/FileIO.h"
#include "midi/MidiHostServices.h"
#include "model/RunState.h"
#include "base/FileError.h"
#include "model/QuitAndSave.h"
#include "model/WholeFile.h"
#include <QFile>
#include <QFileInfo>

namespace FileIO {

Bytes ReadFileBytes(const std::string& path)
{
    const QString p = QString::fromStdString(path);
    const QFileInfo info(p);
    // Tested before the read, so a missing or empty file gives no bytes, while a failed read of
    // one with content throws.
    if (!info.exists() || info.size() == 0)
        return {};
    std::optional<Bytes> out = WholeFile::Read(path);
    if (!out)
        throw FileError(path, "cannot read");
    return std::move(*out);
}

bool SaveSettings(DamagedFiles::State& damaged, QuitAndSave::State& saves, const std::string& path, const Bytes& data)
{
    return QuitAndSave::SaveFile(damaged, saves, path, data);
}
}
