#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace ovandrel::MorvaneConnection {

/// The JSON envelope of one game-server request, members in the order added, finished into an enciphered request
/// line. Every value is written as valid JSON that reads back as what was added, whatever characters it holds.
class TcpForm {
public:
    TcpForm() = default;

    void AddField(std::string_view key, const std::string& value);
    void AddField(std::string_view key, const char* value) { AddField(key, std::string(value)); }
    void AddField(std::string_view key, std::int64_t value);
    void AddField(std::string_view key, int value) { AddField(key, static_cast<std::int64_t>(value)); }
    /// Any JSON value, written as the JSON writer prints it.
    void AddField(std::string_view key, const Json& value);
    /// The first member of `object`.
    void AddField(const Json& object);

    /// Closes the envelope, enciphers it with the session key and returns the request line: the key index text, the
    /// cipher text and a line feed. The form then holds that line.
    std::string FinalizeD();

    /// The envelope so far, or the finished line.
    const std::string& text() const { return sb_; }
    bool isNew() const { return isNew_; }

    /// The envelope closed but not enciphered.
    std::string envelope() const { return sb_ + "}"; }

private:
    void addRaw(std::string_view key, const std::string& json);

    std::string sb_ = "{";
    bool isNew_ = true;
};

}  // namespace ovandrel::MorvaneConnection
