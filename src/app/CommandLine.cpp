/*
 * Turns the command line into options to run with, or into a text and an exit status to end with.
 * The parse and the checks that span two options share one try block, so help, version and a bad
 * option all leave it as CLI exceptions and become a status there. Nothing is printed here; that
 * is left to the caller.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "base/BuildInfo.h"

namespace ovandrel {
namespace {

bool validHostAndPort(const std::string& text) {
    // The last colon splits host from port, and neither side may be empty.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
    const std::string port = text.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // At most five digits keeps stoi from overflowing: "host:00080" passes as 80, "host:65536"
    // does not.
    return port.size() <= 5 && std::stoi(port) > 0 && std::stoi(port) < 65536;
}

}  // namespace

ParsedOptions parseGameOptions(const std::string& program, const std::vector<std::string>& arguments) {
    ParsedOptions result;
    GameOptions& options = result.options;
    CLI::App app{"Ovandrel, a sheep-farming game", program};
    app.set_version_flag("--version", std::string(kGameName) + " " + kGameVersion);
    app.add_option("--data", options.dataFolder, "Folder for the save, preferences and the local server's accounts");
    app.add_option("--server", options.server, "Play against the game server at HOST:PORT instead of the local one");
    app.add_option("--web", options.webAddress, "Base address of that server's web pages (with --server)");
    app.add_option("--settings", options.settingsFile, "A settings file to use instead of the built-in one");

    // CLI11 takes its arguments from the back of the vector, so the first must come last.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
        if (!options.server.empty() && !validHostAndPort(options.server))
            throw CLI::ValidationError("--server", "expects HOST:PORT, got \"" + options.server + "\"");
        if (options.server.empty() != options.webAddress.empty())
            throw CLI::ValidationError("--server and --web", "go together");
    } catch (const CLI::CallForHelp&) {
        // Help and version are ParseErrors too; caught after it, they would end with status 2.
        result.exitStatus = 0;
        result.message = app.help();
    } catch (const CLI::CallForVersion&) {
        result.exitStatus = 0;
        result.message = app.version() + "\n";
    } catch (const CLI::ParseError& error) {
        result.exitStatus = 2;
        result.message = program + ": " + error.what() + " (see --help)\n";
    }
    return result;
}

}  // namespace ovandrel
