// One line as a client sends it to the local server. An input that starts with '!' is the rest enciphered under a
// session key that the server holds, so that the envelope reaches the request table, with every "TOKEN" in it
// standing for the access token of an account signed in at start; any other input is the line as it stands.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/BuildSettings.h"
#include "base/Json.h"
#include "localserver/AccountRequests.h"
#include "localserver/BuildRequests.h"
#include "localserver/Catalogue.h"
#include "localserver/GameLines.h"
#include "localserver/MailRequests.h"
#include "localserver/PetRequests.h"
#include "localserver/RequestTable.h"
#include "localserver/ServerDatabase.h"
#include "localserver/ServerKey.h"
#include "localserver/SessionKeys.h"
#include "localserver/StatsRequests.h"

namespace {

using namespace ovandrel;

constexpr char kEnciphered = '!';
constexpr std::string_view kTokenMark = "TOKEN";
constexpr std::size_t kSessionKeys = 8;
constexpr std::int64_t kFirstIndex = 1;

// The run's own database and key, gone when the run ends; runs side by side never share one.
std::filesystem::path freshFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ovandrel-fuzz-request-line-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return folder;
}

ServerSettings settingsOfTheBuild() {
    BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
    return ServerSettings::fromBuild(BuildSettings::current());
}

// The server's parts as the local server joins them, on a database of the run's own.
struct Server {
    std::filesystem::path folder = freshFolder();
    Catalogue catalogue = Catalogue::load(OVANDREL_RESOURCES);
    ServerDatabase db{folder / "server.sqlite"};
    ServerKey key = ServerKey::loadOrCreate(folder / "server-key.pem");
    SessionKeys sessions{kSessionKeys, kFirstIndex};
    SystemServerClock clock;
    ServerSettings settings = settingsOfTheBuild();
    RequestTable requests{db, catalogue, settings, clock, 1};
    GameLines lines{key, sessions, requests};
    SessionCipher cipher{std::string(SessionCipher::kSize, 'k'), std::string(SessionCipher::kSize, 'v')};
    std::int64_t index = sessions.add(cipher);

    std::string token;

    Server() {
        AccountRequests::addTo(requests);
        PetRequests::addTo(requests);
        BuildRequests::addTo(requests);
        StatsRequests::addTo(requests);
        MailRequests::addTo(requests);
        Json login = Json::object();
        login.set("url", "qlogin");
        login.set("game", settings.gameID);
        login.set("nick", "Fuzz");
        login.set("lang", "en");
        login.set("device", "fuzz-device");
        token = requests.serve(login)["accessToken"].asString();
    }

    std::string withToken(std::string_view envelope) const {
        std::string text(envelope);
        for (auto at = text.find(kTokenMark); at != std::string::npos; at = text.find(kTokenMark, at + token.size())) {
            text.replace(at, kTokenMark.size(), token);
        }
        return text;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server* server = new Server;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input.front() == kEnciphered) {
        input.remove_prefix(1);
        const std::string envelope = server->withToken(input);
        server->lines.answer(std::to_string(server->index) + "@" + server->cipher.encrypt(envelope));
    } else {
        server->lines.answer(input);
    }
    return 0;
}
