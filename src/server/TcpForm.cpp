#include "server/TcpForm.h"

#include "security/NodeEncrypt.h"
#include "server/TcpNetwork.h"

namespace ovandrel::MorvaneConnection {

void TcpForm::addRaw(std::string_view key, const std::string& json) {
    if (!isNew_) sb_ += ',';
    isNew_ = false;
    sb_ += '"';
    sb_ += key;
    sb_ += "\":";
    sb_ += json;
}

void TcpForm::AddField(std::string_view key, const std::string& value) {
    addRaw(key, Json(value).dump());
}

void TcpForm::AddField(std::string_view key, std::int64_t value) {
    addRaw(key, std::to_string(value));
}

void TcpForm::AddField(std::string_view key, const Json& value) {
    addRaw(key, value.dump());
}

void TcpForm::AddField(const Json& object) {
    if (object.empty() || !object.isObject()) return;
    const Json::Member& first = object.members().front();
    addRaw(first.first, first.second.dump());
}

std::string TcpForm::FinalizeD() {
    std::string line = TcpNetwork::keyIndex.value_or("");
    line += GameSecurity::NodeEncrypt::Encrypt(envelope());
    line += '\n';
    sb_ = line;
    return line;
}

}  // namespace ovandrel::MorvaneConnection
