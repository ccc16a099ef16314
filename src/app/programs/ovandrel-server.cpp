// The local game server alone: the same server the game runs inside itself, for a game started with --server.

#include <CLI/CLI.hpp>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "localserver/LocalServer.h"

namespace {

// An unset variable and an empty one count alike, so XDG_DATA_HOME="" falls through to HOME. With
// neither, the folder is relative and depends on where the program was started.
std::filesystem::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "ovandrel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ovandrel";
    return "ovandrel-data";
}

/// Waits for Ctrl-C or a termination request. The signals are blocked before any thread starts, so only this
/// wait receives them.
int waitForStop(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
    return received;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ovandrel;
    try {
        CLI::App app{"The Ovandrel game server"};
        std::filesystem::path data = defaultDataFolder() / "server";
        int port = 0;
        int webPort = 0;
        std::string address = "127.0.0.1";
        std::filesystem::path settingsFile;
        app.add_option("--data", data, "Folder of the accounts and the server key");
        app.add_option("--port", port, "Port of the game's requests (0: a free one)")->check(CLI::Range(0, 65535));
        app.add_option("--web-port", webPort, "Port of the web pages (0: a free one)")->check(CLI::Range(0, 65535));
        app.add_option("--settings", settingsFile, "A settings file whose values replace the built-in ones");
        app.add_option("--address", address, "Address to listen on; loopback unless told otherwise");
        // On a bad option, and also on --help, this macro prints its message and returns from
        // `main` itself, so nothing below has run by then.
        CLI11_PARSE(app, argc, argv);

        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // Threads inherit the mask of the thread that starts them, so this has to come before
        // `server.start()`. A thread with these signals unblocked could take one by its default
        // action, which ends the process without reaching `server.stop()`.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        // Installed before `ServerSettings::fromBuild` reads `current()`, which would otherwise
        // load the default file without the overrides. Without --settings the path is empty and
        // `load` reads the default file alone.
        BuildSettings::install(BuildSettings::load(BuildSettings::defaultFile(), settingsFile));
        LocalServer::Options options;
        options.dataFolder = data;
        // Two steps up from Config/settings.json is the resource folder itself.
        options.resources = BuildSettings::defaultFile().parent_path().parent_path();
        options.settings = ServerSettings::fromBuild(BuildSettings::current());
        options.address = address;
        // The range checks on the options keep both numbers within 0 to 65535, so the casts lose
        // nothing.
        options.port = std::uint16_t(port);
        options.webPort = std::uint16_t(webPort);
        LocalServer server{options};
        server.start();
        std::printf("ovandrel-server: requests on %s:%u, pages on http://%s:%u, accounts in %s\n", address.c_str(),
                    unsigned(server.port()), address.c_str(), unsigned(server.webPort()), data.c_str());
        // Output to a pipe or file is buffered in full, and the program now waits for a signal;
        // without the flush, whoever reads the ports from this line would not see it until the
        // end.
        std::fflush(stdout);
        waitForStop(signals);
        server.stop();
    } catch (const std::exception& fault) {
        logs::warning("ovandrel-server: {}", fault.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
