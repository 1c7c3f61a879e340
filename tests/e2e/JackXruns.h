#pragma once
#include <atomic>

typedef struct _jack_client jack_client_t;

// The xruns the test JACK server reports: periods in which a client did not finish in time,
// so that the server dropped that period's MIDI. On a busy machine that is the server's loss,
// not the editor's; an end-to-end test that sees one during an exchange runs the exchange
// again instead of failing for it.
class JackXruns {
public:
    // A client of its own on the test server (JACK_DEFAULT_SERVER), listening for xruns.
    JackXruns();
    ~JackXruns();
    JackXruns(const JackXruns&) = delete;
    JackXruns& operator=(const JackXruns&) = delete;

    bool Listening() const { return client_ != nullptr; }
    // Xruns reported since the client opened.
    int Count() const { return count_.load(); }

private:
    jack_client_t* client_ = nullptr;
    std::atomic<int> count_{0};
};
