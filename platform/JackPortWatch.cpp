#include "platform/JackPortWatch.h"
#include "platform/PortNoticeRelay.h"
#include <jack/jack.h>

namespace platform {

struct JackPortWatch::Impl {
    explicit Impl(PortNotice notice) : Relay(std::move(notice)) {}
    jack_client_t* Client = nullptr;
    PortNoticeRelay Relay;

    // JACK's notification thread. The name is still there while a port goes; a port whose
    // name cannot be read any more is told with an empty name. Names are JACK's own: the
    // owner maps them to its listed names.
    static void OnRegistration(jack_port_id_t id, int registered, void* arg)
    {
        auto* self = static_cast<Impl*>(arg);
        const jack_port_t* port = jack_port_by_id(self->Client, id);
        const char* name = port ? jack_port_name(port) : nullptr;
        self->Relay.Post(name ? std::string(name) : std::string(), registered != 0);
    }
};

JackPortWatch::JackPortWatch(const std::string& clientName, PortNotice notice) : impl_(std::make_unique<Impl>(std::move(notice)))
{
    jack_status_t status{};
    jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
    if (!client)
        return;
    impl_->Client = client;
    if (jack_set_port_registration_callback(client, &Impl::OnRegistration, impl_.get()) != 0 || jack_activate(client) != 0) {
        jack_client_close(client);
        impl_->Client = nullptr;
    }
}

JackPortWatch::~JackPortWatch()
{
    // Closing waits for the notification thread: no callback runs after it.
    if (impl_->Client)
        jack_client_close(impl_->Client);
}

bool JackPortWatch::Active() const { return impl_->Client != nullptr; }

} // namespace platform
