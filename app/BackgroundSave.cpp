#include "app/BackgroundSave.h"
#include "app/AppParts.h"
#include "app/SaveDelay.h"
#include "base/TickClock.h"
#include "midi/MidiRelay.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include <QCoreApplication>
#include <QEvent>
#include <QHashFunctions>
#include <algorithm>

BackgroundSave::BackgroundSave(EditSession& session, MidiRelay& arrivals, Files& files, TickClock& clock, AppParts& parts)
    : session_(session), arrivals_(arrivals), files_(files), clock_(clock), delay_(parts.MakeSaveDelay([this] {
          pending_ = false;
          Save();
      }))
{
}

void BackgroundSave::Start()
{
    if (started_)
        return;
    started_ = true;
    for (int file = 0; file < files_.Count(); ++file)
        saved_.push_back(Contents(file));

    connect(&session_, &EditSession::BankSlotChanged, this, [this] { Changed(); });
    // A program, a bank or a library entry from the instrument ends with its SysEx.
    connect(&arrivals_, &MidiRelay::InstrumentArrived, this, [this](const Bytes& packet) {
        if (std::find(packet.begin(), packet.end(), uint8_t(0xF7)) != packet.end())
            Changed();
    });
    // What the user does in any window: a menu command, a dialog's button, a drop, a key.
    QCoreApplication::instance()->installEventFilter(this);
}

BackgroundSave::~BackgroundSave()
{
    if (QCoreApplication* application = QCoreApplication::instance(); application && started_)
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
    if (!started_ || session_.QuitSave().ExitConfirmed)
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
    if (session_.QuitSave().ExitConfirmed)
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

size_t BackgroundSave::Contents(int file)
{
    size_t hash = 0;
    for (const ByteSpan& piece : files_.Pieces(file))
        hash = qHashBits(piece.data(), piece.size(), hash);
    return hash;
}

BackgroundSave::Outcome BackgroundSave::SaveChanged()
{
    Outcome outcome = Outcome::Nothing;
    QuitAndSave::TakeSaveFailures(session_.QuitSave());
    for (int file = 0; file < files_.Count(); ++file) {
        const size_t contents = Contents(file);
        if (contents == saved_[size_t(file)])
            continue;
        bool saved = true;
        try {
            files_.Write(file);
        } catch (...) {
            saved = false;
        }
        // Nothing is told here: the quit writes every file again and tells of its own failures.
        saved = QuitAndSave::TakeSaveFailures(session_.QuitSave()).empty() && saved;
        if (saved)
            saved_[size_t(file)] = contents;
        if (!saved)
            outcome = Outcome::Failed;
        else if (outcome == Outcome::Nothing)
            outcome = Outcome::Written;
    }
    return outcome;
}
