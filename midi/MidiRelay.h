#pragma once
#include "base/Bytes.h"
#include "midi/MidiBackEnd.h"
#include <QObject>
#include <string>

// What a connection's back end feeds, made before the back end and kept for its whole life:
// each arrival is a signal, emitted at once on the thread that delivered it (the GUI thread).
// Whoever handles an arrival (the link made later on the same port, the traffic log) connects
// to it when it is made.
class MidiRelay final : public QObject, public MidiReceiver {
    Q_OBJECT
public:
    MidiRelay() = default;

    void InstrumentPacket(const Bytes& packet) override { emit InstrumentArrived(packet); }
    void KeyboardPacket(const Bytes& packet) override { emit KeyboardArrived(packet); }
    void KeyboardNote(int status, int data1) override { emit KeyboardNoteArrived(status, data1); }
    void Sent(const Bytes& message) override { emit SentByBackEnd(message); }
    void Tell(const std::string& text) override { emit Told(text); }

signals:
    void InstrumentArrived(const Bytes& packet);
    void KeyboardArrived(const Bytes& packet);
    void KeyboardNoteArrived(int status, int data1);
    void SentByBackEnd(const Bytes& message);
    void Told(const std::string& text);
};
