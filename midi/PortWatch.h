#pragma once
#include "midi/MidiBackEnd.h"
#include "platform/MidiClient.h"
#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <utility>

// Watches the ports the user chose (the instrument's input and output, the keyboard
// controller's input) while the link is open. A chosen port whose endpoint goes away is
// closed and keeps its name; once an endpoint of that name is listed the port opens on it
// again. The back end's notices drive it where the MIDI system gives them (they also catch an
// endpoint that goes and comes back at once), else a listing every second. Nothing the user
// did not choose is opened. What a look changed goes to Changed; the watch shows nothing itself.
class PortWatch {
public:
    static constexpr int ListingInterval = 1000;

    // The connection the watch works on: its back end, chosen ports and their listing.
    class Connection {
    public:
        virtual MidiBackEnd* BackEnd() const = 0;
        virtual MidiLinks::MidiPorts& Ports() = 0;
        virtual const PortListing& Listing() const = 0;
        virtual void ListPorts() = 0;
        virtual void ActivateIn() = 0;
        virtual void ActivateOut() = 0;
        virtual void ActivateKbd() = 0;

    protected:
        ~Connection() = default;
    };

    explicit PortWatch(Connection& link);
    PortWatch(const PortWatch&) = delete;
    PortWatch& operator=(const PortWatch&) = delete;

    // The link has opened: chosen ports that are not listed wait for their endpoint.
    void Start();
    void Stop();
    // The MIDI system tells of its endpoints; otherwise the timer lists them.
    bool UsesNotices() const { return notices_; }
    QTimer& Timer() { return timer_; }
    // The timer's work: one look, and what it changed is shown.
    void Tick();

    struct Outcome {
        bool ListingChanged = false;
        bool PortsChanged = false;   // a port closed or opened
        bool InstrumentGone = false; // the instrument's input or output went away
        bool InstrumentBack = false; // ... and opened again
    };
    // Lists the endpoints: chosen ports whose endpoint is gone close, chosen ports that are
    // listed and closed open by name. Shows nothing; the caller does.
    Outcome Look();

    // The listing or a chosen port changed by itself (a notice or a tick, not a Look called
    // from outside); none: nobody is told.
    void OnChanged(std::function<void(const Outcome&)> changed) { changed_ = std::move(changed); }

private:
    std::function<void(const Outcome&)> changed_;
    struct Kind;
    static const std::array<Kind, 3>& Kinds();
    void Notice(const platform::PortChange& change);
    void Show(const Outcome& outcome);
    bool MarkGone(size_t kind);

    Connection& link_;
    QTimer timer_;
    bool watching_ = false;
    bool notices_ = false;
    // Per kind, the chosen name whose endpoint went (empty: none), so that it is told once.
    std::array<std::string, 3> away_;
};
