// The whole-data file of the preferences folder, loaded as at start-up, saved as at quit,
// and loaded again: the second save must give the same bytes.
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "model/Declaration_Module.h"
#include "model/PrefFolder_Module.h"
#include "model/ZOR_FileL_Module.h"
#include <QDir>
#include <algorithm>

namespace {

bool markersOnce(const Bytes& file)
{
    using namespace ZOR_FileL_Module;
    for (const std::string& m : {StartMarker, EndMarker, StartMarkerX4, EndMarkerX4}) {
        const auto first = std::search(file.begin(), file.end(), m.begin(), m.end());
        if (first == file.end() || std::search(first + 1, file.end(), m.begin(), m.end()) != file.end())
            return false;
    }
    return true;
}

void run(const uint8_t* data, size_t size)
{
    fuzz::StartEditor();
    const std::string folder = PrefFolder_Module::PREFER_FOLDER(TestSession());
    QDir().mkpath(QString::fromStdString(folder));
    fuzz::WriteFile(folder + Declaration_Module::Data_File_Name(TestSession()), Bytes(data, data + size));

    ZOR_FileL_Module::PreLoad_App(TestSession(), PrefFolder_Module::Load_PREFER(TestSession(), Declaration_Module::Data_File_Name(TestSession())));
    const Bytes saved = ZOR_FileL_Module::CollectAllData(TestSession());
    ZOR_FileL_Module::PreLoad_App(TestSession(), saved);
    // Sections are found by their marker texts, so program bytes that spell a marker
    // (a name such as "< Virir  Data") cut a section short: that file cannot read back.
    if (markersOnce(saved))
        fuzz::Check(ZOR_FileL_Module::CollectAllData(TestSession()) == saved, "whole-data file changed on reload");
}

std::vector<Bytes> seeds()
{
    fuzz::StartEditor();
    ZOR_FileL_Module::PreLoad_App(TestSession(), {});
    const Bytes all = ZOR_FileL_Module::CollectAllData(TestSession());
    // The whole file, the older three-bank section alone, and a file cut short.
    return {all, ZOR_FileL_Module::FormatVirir(TestSession()), Bytes(all.begin(), all.begin() + long(all.size() / 3))};
}

} // namespace

ZOR_FUZZ_TARGET(whole_data, run, seeds)
