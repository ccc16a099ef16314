#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/Game.h"
#include "app/ScriptPlayer.h"

namespace ovandrel {
namespace {

constexpr const char* kCommands = R"(Commands, one a line on standard input:
  tap T, hold T SECONDS, drag T T   touch through the real hit test
  type TEXT, back                   keyboard
  wait SECONDS, until T             let game time pass; wait for a target to show
  read                              tap through the dialogue to its end
  list                              one line of JSON: what is shown, and whether it takes touches
  state                             one line of JSON: the save record
  shot FILE.png                     the screen as the player sees it
T is an object's name, a label's text in double quotes, or X,Y in screen units from the bottom left.)";

// A screen of "WIDTHxHEIGHT" pixels, each side from kSmallestSide to kLargestSide.
Vec2 screenSize(const std::string& text) {
    constexpr int kSmallestSide = 100;
    constexpr int kLargestSide = 4096;
    int width = 0;
    int height = 0;
    char by = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &extra) != 3 || by != 'x' ||
        width < kSmallestSide || height < kSmallestSide || width > kLargestSide || height > kLargestSide)
        throw CLI::ValidationError("--size",
                                   "expects WIDTHxHEIGHT from 100 to 4096 pixels a side, got \"" + text + "\"");
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

int scriptMain(int argc, char** argv) {
    ScriptPlayer::Options options;
    std::string at;
    CLI::App app{"Plays Ovandrel without a window, from a script", "ovandrel-drive"};
    app.footer(kCommands);
    app.add_option("--data", options.dataFolder, "Folder for the save and the local server's accounts");
    app.add_option("--seed", options.seed, "Seed of the game's dice");
    app.add_option("--language", options.language, "en, jp or zh-tw")->check(CLI::IsMember({"en", "jp", "zh-tw"}));
    app.add_option("--at", at, "The device's and the local server's clock at the start, \"yyyy-MM-dd HH:mm:ss\"");
    app.add_option("--server", options.server, "HOST:PORT of a game server");
    app.add_option("--web", options.webAddress, "Base address of that server's web pages");
    std::string size;
    app.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (720x1280)");
    try {
        app.parse(argc, argv);
        if (!size.empty()) options.pixels = screenSize(size);
        if (!at.empty()) {
            options.at = DateTime::parse(at, DateTime::kRecordFormat);
            if (!options.at) throw CLI::ValidationError("--at", "expects \"yyyy-MM-dd HH:mm:ss\", got \"" + at + "\"");
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    try {
        ScriptPlayer player(options);
        std::string line;
        for (int number = 1; std::getline(std::cin, line); ++number) {
            try {
                const std::string printed = player.run(line);
                if (!printed.empty()) std::cout << printed << std::endl;
            } catch (const ScriptError& error) {
                std::fprintf(stderr, "ovandrel-drive: line %d: %s: %s\n", number, line.c_str(), error.what());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovandrel-drive: %s\n", error.what());
        return 1;
    }
}

}  // namespace ovandrel
