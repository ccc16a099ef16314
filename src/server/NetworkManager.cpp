#include "server/NetworkManager.h"

#include <memory>

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "security/CipherError.h"
#include "security/NodeEncrypt.h"

namespace ovandrel::MorvaneConnection {
namespace {

Handle<NetworkManager>& singleton() {
    static Handle<NetworkManager> handle;
    return handle;
}

// The reply object of a try, or nothing when it brought no usable reply.
std::optional<Json> readReply(const std::string& text) {
    try {
        const std::string plain = GameSecurity::NodeEncrypt::Decrypt(text);
        std::optional<Json> reply = Json::tryParse(plain);
        if (reply && reply->isObject()) return reply;
    } catch (const GameSecurity::CipherError&) {
    }
    return std::nullopt;
}

}  // namespace

NetworkManager::NetworkManager()
    : port(BuildSettings::current().server.port), ip_addr(BuildSettings::current().server.host) {}

NetworkManager& NetworkManager::instance() {
    if (NetworkManager* manager = singleton().get()) return *manager;
    GameObject& object = GameObject::create("NetworkManager");
    NetworkManager& manager = object.addComponent<NetworkManager>();
    Engine::instance().scenes().keepAcrossLoads(object);
    singleton() = &manager;
    return manager;
}

bool NetworkManager::exists() {
    return singleton().get() != nullptr;
}

Json NetworkManager::TIMEOUT() {
    Json reply = Json::object();
    reply.set("error", "Time out");
    return reply;
}

void NetworkManager::Query(std::string url, TcpForm form, GenericCallback<const Json&> callback) {
    startRoutine(_Query(std::move(url), std::move(form), std::move(callback)));
}

void NetworkManager::TcpClear(TcpForm form) {
    startRoutine(_TcpClear(std::move(form)));
}

int NetworkManager::nextIdx() {
    const int current = idx;
    idx = idx >= kLastIdx ? 1 : idx + 1;
    return current;
}

Routine NetworkManager::_Query(std::string url, TcpForm form, GenericCallback<const Json&> callback) {
    TryResult result;
    co_await processRetrySend(std::move(url), std::move(form), &result);
    std::optional<Json> reply;
    if (result.status == NetClientStatus::Complete) reply = readReply(result.text);
    // Called once, outside any guard: a fault in the caller's handling is not a failed request.
    callback(reply ? *reply : TIMEOUT());
}

Routine NetworkManager::processRetrySend(std::string url, TcpForm form, TryResult* result) {
    for (int tries = 0; result->status != NetClientStatus::Complete && tries < kTries; ++tries) {
        auto client = std::make_unique<NetClient_S>();
        TcpForm attempt = form;
        attempt.AddField("url", url);
        attempt.AddField("idx", nextIdx());
        client->Send(ip_addr, port, attempt.FinalizeD(), timeout);
        co_await client->WaitForServer();
        result->status = client->Status();
        result->text = client->Message();
        if (result->text.empty() || result->text.back() != '\n') result->status = NetClientStatus::ReceiveError;
        client->Reset();
    }
    co_await nextFrame();
}

Routine NetworkManager::_TcpClear(TcpForm form) {
    auto client = std::make_unique<NetClient_S>();
    client->Send(ip_addr, port, form.FinalizeD(), timeout);
    co_await seconds(kClearWait);
    client->Reset();
    logs::debug("Clear");
}

int NetworkManager::addListener(OnSNotificationDelegate newListenerDelegate) {
    int slot = 0;
    for (int each = 0; each < _SIZE_; ++each) {
        if (!listeners[each]) {
            slot = each;
            break;
        }
    }
    if (!listeners[slot]) listeners[slot].emplace();
    listeners[slot]->push_back(std::move(newListenerDelegate));
    return slot;
}

void NetworkManager::removeListener(int slot_index) {
    if (slot_index < 0 || slot_index >= _SIZE_) return;
    listeners[slot_index].reset();
}

void NetworkManager::removeAllListener() {
    for (auto& slot : listeners) slot.reset();
}

void NetworkManager::postNotification(const SNotification& note) {
    if (note.type < 0 || note.type >= _SIZE_ || !listeners[note.type]) return;
    // A listener may change the bus while it is told.
    const std::vector<OnSNotificationDelegate> told = *listeners[note.type];
    for (const auto& listener : told) listener(note);
}

void NetworkManager::postDeleteNotification(int slot, std::any param) {
    postNotification(SNotification(slot, std::move(param)));
    removeListener(slot);
}

void NetworkManager::postWithoutDeleteNotification(int slot, std::any param) {
    postNotification(SNotification(slot, std::move(param)));
}

}  // namespace ovandrel::MorvaneConnection
