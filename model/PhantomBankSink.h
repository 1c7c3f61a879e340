#pragma once
#include <QtCore/QObject>
#include <string>

// The Phantom banks as the layers below them see them, made with each session
// (EditSession::Phantoms()): a received edit buffer bound for the shown Phantom bank, which the
// session's Phantom store takes from the signal.
class PhantomBankSink : public QObject {
    Q_OBJECT
public:
    PhantomBankSink() = default;

signals:
    // ask: tell why nothing was added, and ask before a program is replaced.
    void AddToPhantom(const std::string& name, int category, bool ask);
};
