/*
 * Hands the three program files to the saves, as byte pieces or written to disk, with a flag for
 * each file that the start-up reads.
 */
#include "app/ProgramFiles.h"
#include "library/PhantomCollection.h"
#include "library/ProgramLibrary.h"
#include "model/DataFiles.h"
#include "model/EditSession.h"

ProgramFiles::ProgramFiles(EditSession& session, ProgramLibrary& library, PhantomCollection& phantoms)
    : session_(session), library_(library), phantoms_(phantoms)
{
}

void ProgramFiles::ReadLibrary()
{
    library_.PreLoadLib(session_);
    // Set only after the load returns, so one that throws leaves the file marked unread.
    read_[Library] = true;
}

void ProgramFiles::ReadPhantoms()
{
    phantoms_.Load(phantoms_.PathPhantomData());
    read_[Phantoms] = true;
}

std::vector<ByteSpan> ProgramFiles::Pieces(int file)
{
    // Banks is handled first because read_ has no entry for it: index 2 would lie past the end.
    if (file == Banks) {
        DataFiles::CollectAllData(session_, banks_);
        return {ByteSpan(banks_)};
    }
    if (!read_[size_t(file)])
        return {};
    if (file == Library) {
        names_ = library_.CatGetCategories();
        return library_.FilePieces(names_);
    }
    return phantoms_.FilePieces();
}

void ProgramFiles::Write(int file)
{
    if (file == Banks)
        DataFiles::PreSaveApp(session_);
    else if (!read_[size_t(file)])
        return;
    else if (file == Library)
        library_.PreSaveLib(session_);
    else
        phantoms_.PreSavePhantom(phantoms_.PathPhantomData());
}
