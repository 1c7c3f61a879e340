#pragma once
#include <QObject>

// What the editing state's users ask of the MIDI setup and its key scan, which the application
// makes beside the session and connects here (the session's own signals are the windows'):
// the session's Requests().
class SetupRequests : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SetupRequests() override;

signals:
    // The instrument's global MIDI channel (0 all, 1..16), for the setup window's selector (its
    // owner shows it where the setup exists).
    void ChannelShown(int channel);
    // The setup goes off-line and asks the instrument who it is (the device inquiry).
    void PollRequested();
    // "MIDI Setup" asked where only the session is at hand (the on-line light): the window shows.
    void ShowRequested();
    // A computer key went down: the keys are scanned until every one is up again.
    void NoteKeysHeld();
};
