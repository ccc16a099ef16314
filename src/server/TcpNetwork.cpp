#include "server/TcpNetwork.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/TcpLineReader.h"
#include "platform/TcpSocket.h"
#include "security/CipherError.h"
#include "security/NodeEncrypt.h"
#include "security/RSAEncrypt.h"
#include "server/ReplyFields.h"

namespace ovandrel::MorvaneConnection {
namespace {

constexpr std::chrono::milliseconds kConnectTimeout{10000};

Handle<TcpNetwork>& singleton() {
    static Handle<TcpNetwork> handle;
    return handle;
}

Json failure(const char* text) {
    Json reply = Json::object();
    reply.set("error", text);
    return reply;
}

}  // namespace

// The outcome of a connect that runs on the socket's own thread, for the pump to pick up.
struct TcpNetwork::Opening {
    std::mutex mutex;
    bool done = false;
    std::string error;
    bool sendKey = false;
};

TcpNetwork::TcpNetwork() : Host(BuildSettings::current().server.host), Port(BuildSettings::current().server.port) {}

TcpNetwork::~TcpNetwork() {
    reader_.reset();
    socket_.reset();
}

TcpNetwork& TcpNetwork::instance() {
    if (TcpNetwork* network = singleton().get()) return *network;
    GameObject& object = GameObject::create();
    TcpNetwork& network = object.addComponent<TcpNetwork>();
    Engine::instance().scenes().keepAcrossLoads(object);
    singleton() = &network;
    return network;
}

bool TcpNetwork::exists() {
    return static_cast<bool>(singleton());
}

Json TcpNetwork::TIMEOUT() {
    return failure("Time out");
}

Json TcpNetwork::DC() {
    return failure("Disconnected");
}

Json TcpNetwork::NULL_() {
    return failure("Null");
}

std::map<std::string, Callback<>>& TcpNetwork::eventDict() {
    static std::map<std::string, Callback<>> handlers;
    return handlers;
}

void TcpNetwork::RegisterErrorEvent(const std::string& error, Callback<> callback) {
    eventDict()[error] = std::move(callback);
}

void TcpNetwork::UnregisterErrorEvent(const std::string& error) {
    eventDict().erase(error);
}

double TcpNetwork::now() const {
    return time().unscaledNow();
}

int TcpNetwork::nextIdx() {
    const int current = idx;
    idx = idx >= kLastIdx ? 1 : idx + 1;
    return current;
}

void TcpNetwork::setkey() {
    keyDone_ = false;
    keyLoading_ = true;
    closeSocket();
    setupSocket(true);
}

void TcpNetwork::setupSocket(bool sendKey) {
    socket_ = std::make_unique<TcpSocket>();
    opening_ = std::make_shared<Opening>();
    opening_->sendKey = sendKey;
    socket_->connectAsync(Host, Port, kConnectTimeout, [opening = opening_](const std::string& error) {
        const std::lock_guard lock(opening->mutex);
        opening->done = true;
        opening->error = error;
    });
}

void TcpNetwork::opened() {
    std::string error;
    bool sendKey = false;
    {
        const std::lock_guard lock(opening_->mutex);
        if (!opening_->done) return;
        error = opening_->error;
        sendKey = opening_->sendKey;
    }
    opening_.reset();
    if (!error.empty()) {
        logs::info("the game server could not be reached: {}", error);
        if (sendKey) keyLoading_ = false;
        socket_.reset();
        return;
    }
    reader_ = std::make_unique<TcpLineReader>(*socket_);
    socketReady_ = true;
    aliveTimer = now();
    if (sendKey) writeKey();
    for (auto& [waiting, query] : queryDict) {
        if (query->query) writeSocket(*query->query);
    }
}

void TcpNetwork::writeKey() {
    const GameSecurity::NodeEncrypt::SessionKey key = GameSecurity::NodeEncrypt::init();
    try {
        const std::string line = "#" + GameSecurity::RSAEncrypt::Encrypt(key.key + "@" + key.IV) + "\n";
        if (!socket_->send(line).ok()) throw GameSecurity::CipherError("the key line could not be written");
        aliveTimer = now();
    } catch (const std::exception& fault) {
        logs::warning("the key exchange failed: {}", fault.what());
        keyLoading_ = false;
        closeSocket();
    }
}

void TcpNetwork::closeSocket() {
    if (reader_) {
        // Lines already complete stay queued; the unfinished one goes.
        while (auto line = reader_->takeLine()) resBuffer.push_back(std::move(*line));
    }
    reader_.reset();
    if (socket_) socket_->close();
    socket_.reset();
    opening_.reset();
    socketReady_ = false;
}

void TcpNetwork::writeSocket(const std::string& theLine) {
    if (!keyDone_ || !socketReady_) return;
    aliveTimer = now();
    if (!socket_->send(theLine).ok()) closeSocket();
}

std::optional<std::string> TcpNetwork::takeLine() {
    if (!resBuffer.empty()) {
        std::string line = std::move(resBuffer.front());
        resBuffer.pop_front();
        return line;
    }
    if (reader_) return reader_->takeLine();
    return std::nullopt;
}

void TcpNetwork::readKey() {
    const auto line = takeLine();
    if (!line) return;
    if (MorVaneLogin::ReplyFields::wholeNumber(*line)) {
        keyDone_ = true;
        keyLoading_ = false;
    }
    keyIndex = *line + "@";
}

std::optional<Json> TcpNetwork::readSocket() {
    const auto line = takeLine();
    if (!line) return std::nullopt;
    try {
        std::optional<Json> reply = Json::tryParse(GameSecurity::NodeEncrypt::Decrypt(*line));
        if (reply && reply->isObject()) {
            aliveTimer = now();
            return reply;
        }
    } catch (const GameSecurity::CipherError&) {
    }
    return std::nullopt;
}

void TcpNetwork::answer(int queryIdx, Json reply) {
    const auto found = queryDict.find(queryIdx);
    if (found != queryDict.end() && found->second->callback) {
        const auto callback = found->second->callback;
        queryDict.erase(found);
        callback(reply);
        return;
    }
    if (found != queryDict.end()) queryDict.erase(found);
    responseDict.emplace(queryIdx, std::move(reply));
}

void TcpNetwork::update() {
    if (opening_) opened();
    if (socketReady_ && (!socket_->connected() || reader_->ended())) closeSocket();
    if (!socketReady_) {
        if (!opening_) failAll(DC());
        return;
    }
    if (!keyDone_) return readKey();
    if (auto reply = readSocket()) {
        const int replyIdx = (*reply)["idx"].asInt();
        answer(replyIdx, *reply);
        TcpForm clear;
        clear.AddField("clear", replyIdx);
        writeSocket(clear.FinalizeD());
        return;
    }
    pumpQueries();
    if (socketReady_ && now() - aliveTimer > KeepAlive) {
        aliveTimer = now();
        closeSocket();
    }
}

void TcpNetwork::pumpQueries() {
    std::vector<int> expired;
    for (auto& [waiting, query] : queryDict) {
        const double elapsed = now() - query->startTime;
        // The first resend is due one interval in, the last two intervals in, each while a try is left.
        const bool firstResendDue = elapsed > RetryInterval && query->retry >= 2;
        const bool lastResendDue = elapsed > 2 * RetryInterval && query->retry >= 1;
        if (elapsed > TimeOutLimit) {
            expired.push_back(waiting);
        } else if (query->query && (firstResendDue || lastResendDue)) {
            --query->retry;
            writeSocket(*query->query);
        }
    }
    for (int each : expired) answer(each, TIMEOUT());
}

void TcpNetwork::failAll(const Json& reply) {
    std::vector<int> waiting;
    for (const auto& entry : queryDict) waiting.push_back(entry.first);
    for (int each : waiting) answer(each, reply.clone());
}

bool TcpNetwork::isResponeReady(int _idx) const {
    return responseDict.count(_idx) > 0;
}

Json TcpNetwork::fetchResponse(int _idx) {
    const auto found = responseDict.find(_idx);
    if (found == responseDict.end()) return {};
    Json reply = found->second;
    responseDict.erase(found);
    const auto handler = eventDict().find(reply["error"].asString());
    if (reply.contains("error") && handler != eventDict().end()) handler->second();
    return reply;
}

std::shared_ptr<TcpQuery> TcpNetwork::Query(std::string url, TcpForm form, GenericCallback<const Json&> callback) {
    form.AddField("url", url);
    const int queryIdx = nextIdx();
    form.AddField("idx", queryIdx);
    auto query = std::make_shared<TcpQuery>(queryIdx, std::nullopt, std::move(callback));
    query->startTime = now();
    queryDict[queryIdx] = query;
    if (keyDone_) {
        if (!socketReady_ && !opening_) setupSocket(false);
        query->query = form.FinalizeD();
        writeSocket(*query->query);
    } else {
        startRoutine(keySetting(query, std::move(form)));
    }
    return query;
}

Routine TcpNetwork::keySetting(std::shared_ptr<TcpQuery> query, TcpForm form) {
    if (!keyLoading_) setkey();
    int exchanges = 0;
    float waited = 0;
    while (!keyDone_) {
        if (waited < kKeyWait) {
            co_await nextFrame();
            waited += time().unscaledDelta();
        } else if (exchanges >= kKeyExchanges) {
            answer(query->idx, TIMEOUT());
            co_return;
        } else {
            ++exchanges;
            setkey();
            waited = 0;
        }
    }
    query->query = form.FinalizeD();
    writeSocket(*query->query);
}

bool TcpQuery::isDone() const {
    return TcpNetwork::exists() && TcpNetwork::instance().isResponeReady(idx);
}

Json TcpQuery::result() const {
    if (!TcpNetwork::exists()) return {};
    return TcpNetwork::instance().fetchResponse(idx);
}

}  // namespace ovandrel::MorvaneConnection
