#include "midi/SetupAnswers.h"
#include "midi/MidiSetup.h"
#include "midi/PortSetup.h"
#include "model/EditSession.h"
#include <QtCore/QCoreApplication>

SetupAnswers::SetupAnswers(EditSession& session, MidiSetup& setup)
    : setup_(setup),
      status_(QObject::connect(&session, &EditSession::SetupStatus, &context_,
                               [this](const QString& text) { setup_.Instance().SetStatusText(text.toStdString()); })),
      // The connection test's answer goes to a setup that exists; it makes none.
      onLine_(QObject::connect(&session, &EditSession::SetupOnLine, &context_, [this](const QString& text) {
          if (PortSetup* setup = setup_.Existing()) {
              setup->SetStatusText(text.toStdString());
              setup->SetOnLine();
          }
      }))
{
}

SetupAnswers::~SetupAnswers()
{
    // Cut first: no answer reaches the state while its window closes.
    QObject::disconnect(status_);
    QObject::disconnect(onLine_);
    // Once the application object is gone the process is ending: its windows are past closing.
    if (QCoreApplication::instance())
        setup_.CloseWindow();
}
