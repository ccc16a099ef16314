/*
 * Stores each log as a single enciphered string, so adding an entry means deciphering the whole
 * log, appending to it and enciphering it again.
 */
#include "state/GameLog.h"

#include "platform/Preferences.h"
#include "security/CipherError.h"
#include "security/StringCipher.h"
#include "server/ServerPlatform.h"

namespace ovandrel {

using GameSecurity::StringCipher;

void GameLog::AddLog(std::string_view key, std::string_view text) {
    Preferences& store = MorvaneConnection::platform().preferences;
    if (const std::optional<std::string> old = store.get(key)) {
        try {
            std::string log = StringCipher::Decrypt(*old);
            // With "a" stored, adding "b" gives "a|b". The separator is not escaped, so an entry
            // that contains "|" reads back as two.
            log += kSeparator;
            log += text;
            store.set(key, StringCipher::Encrypt(log));
            return;
        } catch (const GameSecurity::CipherError&) {
            // An old log that no longer reads is replaced by the new entry.
        }
    }
    store.set(key, StringCipher::Encrypt(text));
}

std::optional<std::string> GameLog::GetLog(std::string_view key) {
    Preferences& store = MorvaneConnection::platform().preferences;
    const std::optional<std::string> stored = store.get(key);
    if (!stored) return std::nullopt;
    try {
        return StringCipher::Decrypt(*stored);
    } catch (const GameSecurity::CipherError&) {
        // Removing the unreadable text lets later calls find no log at all instead of failing on
        // it each time.
        store.remove(key);
        return std::nullopt;
    }
}

void GameLog::ClearLog(std::string_view key) {
    MorvaneConnection::platform().preferences.remove(key);
}

}  // namespace ovandrel
