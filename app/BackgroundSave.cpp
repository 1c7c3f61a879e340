#include "app/BackgroundSave.h"
#include "app/App.h"
#include "app/AppParts.h"
#include "app/SaveDelay.h"
#include "base/TickClock.h"
#include "library/PhantomCollection.h"
#include "library/ProgramLibrary.h"
#include "midi/InstrumentLink.h"
#include "model/DataFiles.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include <QCoreApplication>
#include <QEvent>
#include <QHashFunctions>
#include <algorithm>

namespace {
size_t Hash(const std::vector<ByteSpan>& pieces)
{
    size_t hash = 0;
    for (const ByteSpan& piece : pieces)
        hash = qHashBits(piece.data(), piece.size(), hash);
    return hash;
}
}

BackgroundSave::BackgroundSave(App& app, TickClock& clock, AppParts& parts)
    : app_(app), clock_(clock), delay_(parts.MakeSaveDelay([this] {
          pending_ = false;
          Save();
      }))
{
    for (int file = 0; file < FileCount; ++file)
        saved_[size_t(file)] = Contents(File(file));

    EditSession& session = app_.Session();
    connect(&session, &EditSession::BankSlotChanged, this, [this] { Changed(); });
    // A program, a bank or a library entry from the instrument ends with its SysEx.
    connect(&app_.Link().Port().Arrivals(), &MidiRelay::InstrumentArrived, this, [this](const Bytes& packet) {
        if (std::find(packet.begin(), packet.end(), uint8_t(0xF7)) != packet.end())
            Changed();
    });
    // What the user does in any window: a menu command, a dialog's button, a drop, a key.
    QCoreApplication::instance()->installEventFilter(this);
}

BackgroundSave::~BackgroundSave()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool BackgroundSave::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Drop:
        Changed();
        break;
    default:
        break;
    }
    return false;
}

void BackgroundSave::Changed()
{
    if (app_.Session().QuitSave().ExitConfirmed)
        return;
    const int64_t now = clock_.Now();
    if (!pending_) {
        pending_ = true;
        firstChange_ = now;
    }
    // A wait under way ends by the longest wait after the first change; only a shorter one
    // replaces it.
    const std::chrono::milliseconds left((LongestTicks - (now - firstChange_)) * 1000 / 60);
    if (left > std::chrono::milliseconds(0) || !delay_->Waiting())
        delay_->Start(std::clamp(left, std::chrono::milliseconds(0), Wait));
}

void BackgroundSave::Save()
{
    // The quit writes every file itself.
    if (app_.Session().QuitSave().ExitConfirmed)
        return;
    // A save lets the event loop turn while it fills a long file: not a second one inside it.
    if (saving_) {
        delay_->Start(Wait);
        return;
    }
    saving_ = true;
    const Outcome outcome = SaveChanged();
    saving_ = false;
    if (outcome == Outcome::Failed)
        delay_->Start(Retry);
    else if (outcome == Outcome::Written)
        delay_->Start(Wait);
}

// The library and the Phantom banks are missing only when a start-up step failed before them.
size_t BackgroundSave::Contents(File file)
{
    if (file == BankFile) {
        DataFiles::CollectAllData(app_.Session(), banks_);
        return Hash({ByteSpan(banks_)});
    }
    if (file == LibraryFile) {
        const ProgramLibrary* library = app_.Library();
        if (!library)
            return 0;
        const Bytes names = library->CatGetCategories();
        return Hash(library->FilePieces(names));
    }
    const PhantomCollection* store = app_.PhantomStore();
    return store ? Hash(store->FilePieces()) : 0;
}

void BackgroundSave::Write(File file)
{
    if (file == BankFile) {
        DataFiles::PreSaveApp(app_.Session());
    } else if (file == LibraryFile) {
        if (ProgramLibrary* library = app_.Library())
            library->PreSaveLib(app_.Session());
    } else if (PhantomCollection* store = app_.PhantomStore()) {
        store->PreSavePhantom(store->PathPhantomData());
    }
}

BackgroundSave::Outcome BackgroundSave::SaveChanged()
{
    EditSession& session = app_.Session();
    Outcome outcome = Outcome::Nothing;
    QuitAndSave::TakeSaveFailures(session);
    for (int file = 0; file < FileCount; ++file) {
        const size_t contents = Contents(File(file));
        if (contents == saved_[size_t(file)])
            continue;
        bool saved = true;
        try {
            Write(File(file));
        } catch (...) {
            saved = false;
        }
        // Nothing is told here: the quit writes every file again and tells of its own failures.
        saved = QuitAndSave::TakeSaveFailures(session).empty() && saved;
        if (saved)
            saved_[size_t(file)] = contents;
        if (!saved)
            outcome = Outcome::Failed;
        else if (outcome == Outcome::Nothing)
            outcome = Outcome::Written;
    }
    return outcome;
}
