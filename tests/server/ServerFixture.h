#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../engine/EngineFixture.h"
#include "base/Json.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "server/GameServer.h"
#include "server/ScriptedPeer.h"

namespace ovandrel {

/// What a request's callback received, and how often.
struct Answer {
    int calls = 0;
    std::optional<std::string> error;
    std::optional<std::string> message;

    MorVaneLogin::MorVaneProfileCallback callback();
    bool arrived() const { return calls > 0; }
};

/// A running engine with scripted system services and a scripted game server on loopback, sharing one session key.
class ServerFixture : public EngineFixture {
protected:
    /// A fixture that names no game leaves the game id unset, as before boot sets it.
    explicit ServerFixture(bool nameTheGame = true);
    ~ServerFixture() override;

    /// Runs frames in which no time passes until `done` holds; fails the test when it never does.
    void runUntil(const std::function<bool()>& done);
    void runUntilAnswered(const Answer& answer) {
        runUntil([&] { return answer.arrived(); });
    }
    /// Runs frames while the device clock moves with them.
    void playDevice(double seconds);

    /// Signs in through a real login reply, so that requests carry an access token.
    void login(const Json& reply);
    /// A login reply with every member that a well-formed one needs.
    static Json loginReply();

    /// The envelope of the latest request, without "url" and "idx".
    Json lastMembers() const;

    ScriptedPlatform services;
    std::string sessionKey;
    std::string sessionIV;
    std::unique_ptr<ScriptedPeer> peer;
};

}  // namespace ovandrel
