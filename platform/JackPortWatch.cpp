#include "platform/JackPortWatch.h"
#include "platform/PortNoticeRelay.h"
#include <jack/jack.h>
#include <string>
#include <unordered_map>

namespace platform {

struct JackPortWatch::Impl {
    explicit Impl(PortNotice notice) : Relay(std::move(notice)) {}
    jack_client_t* Client = nullptr;
    PortNoticeRelay Relay;
    // The names of the ports that came while the watch ran: JACK may have dropped a port's
    // name by the time it tells that the port went, and an unnamed departure makes the owner
    // reopen every port it has open, losing what arrives meanwhile. Only this thread uses it.
    std::unordered_map<jack_port_id_t, std::string> Names;

    // JACK's notification thread. A port whose name cannot be read any more, and that came
    // before the watch, is told with an empty name. Names are JACK's own: the owner maps them
    // to its listed names.
    static void OnRegistration(jack_port_id_t id, int registered, void* arg)
    {
        auto* self = static_cast<Impl*>(arg);
        const jack_port_t* port = jack_port_by_id(self->Client, id);
        const char* read = port ? jack_port_name(port) : nullptr;
        std::string name = read ? std::string(read) : std::string();
        if (registered != 0) {
            if (!name.empty())
                self->Names[id] = name;
        } else if (const auto known = self->Names.find(id); known != self->Names.end()) {
            if (name.empty())
                name = known->second;
            self->Names.erase(known);
        }
        self->Relay.Post(name, registered != 0);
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
