/*
 * Counts xruns through a JACK client held for the object's lifetime; a failed open or activation
 * leaves client_ null.
 */
#include "JackXruns.h"
#include <jack/jack.h>
#include <string>
#include <unistd.h>

JackXruns::JackXruns()
{
    const std::string name = "E2E xruns " + std::to_string(getpid());
    jack_status_t status{};
    client_ = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!client_)
        return;
    // Set before activation, as JACK requires; it runs on a JACK thread, hence the atomic count_.
    jack_set_xrun_callback(client_, [](void* self) {
        ++static_cast<JackXruns*>(self)->count_;
        return 0;
    }, this);
    if (jack_activate(client_) != 0) {
        jack_client_close(client_);
        client_ = nullptr;
    }
}

JackXruns::~JackXruns()
{
    if (client_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}
