#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovandrel {

/// The game's options, as the player or a script gives them.
struct GameOptions {
    std::string dataFolder;    ///< empty: the user's data folder
    std::string server;        ///< HOST:PORT of a game server; empty: run the local server in-process
    std::string webAddress;    ///< the server's web pages, needed with `server`
    std::string settingsFile;  ///< overrides resources/Config/settings.json
};

/// What parsing a command line came to: options to run with, or a text to print and a status to end with.
struct ParsedOptions {
    GameOptions options;
    std::optional<int> exitStatus;  ///< set when the program should stop at once (help, version, bad option)
    std::string message;            ///< printed before stopping; on standard error when the status is not 0
};

/// Reads the game's command line. `program` names it in the help text.
ParsedOptions parseGameOptions(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace ovandrel
