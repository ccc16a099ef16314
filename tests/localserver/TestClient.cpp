/*
 * Plays the game's side of the protocol over blocking sockets. exchangeKey must come first: it
 * sets up the ciphers and the key index that request puts before each enciphered envelope. login
 * goes through request and keeps the token for later calls, while get and post speak plain HTTP to
 * the web port.
 */
#include "localserver/TestClient.h"

#include <httplib.h>

#include <stdexcept>

#include "base/BuildSettings.h"
#include "localserver/Asio.h"
#include "security/NodeEncrypt.h"
#include "security/RSAEncrypt.h"
#include "security/postData.h"

namespace ovandrel::testing {
namespace {

using asio::ip::tcp;

std::string readLine(tcp::socket& socket) {
    std::string line;
    asio::error_code error;
    asio::read_until(socket, asio::dynamic_buffer(line), '\n', error);
    // A connection that closes before the newline counts as no reply, and any partial text is
    // dropped.
    if (error) return {};
    // read_until may take in bytes beyond the newline, so the text is cut at the first one, which
    // is dropped too.
    line.resize(line.find('\n'));
    return line;
}

tcp::socket connect(asio::io_context& io, std::uint16_t port) {
    tcp::socket socket{io};
    socket.connect({asio::ip::make_address("127.0.0.1"), port});
    return socket;
}

}  // namespace

TestClient::TestClient(std::uint16_t port, std::uint16_t webPort) : port_(port), webPort_(webPort) {}

std::string TestClient::exchangeKey() {
    GameSecurity::RSAEncrypt::init(GameSecurity::postData::Decrypt(get("/api/pkey.php")));
    const auto session = GameSecurity::NodeEncrypt::init();
    asio::io_context io;
    tcp::socket socket = connect(io, port_);
    asio::write(socket, asio::buffer("#" + GameSecurity::RSAEncrypt::Encrypt(session.key + "@" + session.IV) + "\n"));
    std::string index = readLine(socket);
    if (index.empty()) throw std::runtime_error("no key index");
    keyIndex_ = index + "@";
    return index;
}

std::string TestClient::roundTrip(const std::string& line) const {
    asio::io_context io;
    tcp::socket socket = connect(io, port_);
    asio::write(socket, asio::buffer(line + "\n"));
    return readLine(socket);
}

Json TestClient::request(const std::string& url, const Json& members) {
    Json envelope = Json::object();
    if (url != "serverTime") envelope.set("game", BuildSettings::current().gameID);
    if (url != "qlogin" && url != "language" && url != "serverTime") envelope.set("accessToken", token);
    for (const auto& [key, value] : members.members()) envelope.set(key, value);
    envelope.set("url", url);
    // Runs from 1 to 999 and starts over: 998 % 999 + 1 is 999, and 999 % 999 + 1 is 1.
    idx_ = idx_ % 999 + 1;
    envelope.set("idx", idx_);
    const std::string reply = roundTrip(keyIndex_ + GameSecurity::NodeEncrypt::Encrypt(envelope.dump()));
    if (reply.empty()) throw std::runtime_error("no reply to " + url);
    return Json::parse(GameSecurity::NodeEncrypt::Decrypt(reply));
}

Json TestClient::login(const Json& members) {
    Json fields = Json::object();
    fields.set("lang", "en");
    fields.set("model", "test");
    for (const auto& [key, value] : members.members()) fields.set(key, value);
    // Filled in only when the caller gave none, so a test can log in under another name or device.
    if (!fields.contains("nick")) fields.set("nick", "Tester");
    if (!fields.contains("device")) fields.set("device", device);
    fields.set("gcm", "");
    fields.set("imei", "");
    Json reply = request("qlogin", fields);
    // A refused login leaves the earlier token in use.
    if (!reply.contains("error")) token = reply["accessToken"].asString();
    return reply;
}

std::string TestClient::get(const std::string& path) const {
    httplib::Client http{"127.0.0.1", webPort_};
    const auto response = http.Get(path);
    // Only a failed transfer throws; an error page such as a 404 comes back as its body.
    if (!response) throw std::runtime_error("no page " + path);
    return response->body;
}

std::string TestClient::post(const std::string& path, const std::string& body) const {
    httplib::Client http{"127.0.0.1", webPort_};
    const auto response = http.Post(path, body, "application/x-www-form-urlencoded");
    if (!response) throw std::runtime_error("no page " + path);
    return response->body;
}

}  // namespace ovandrel::testing
