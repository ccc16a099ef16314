#include <CLI/CLI.hpp>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/Game.h"
#include "app/ScriptPlayer.h"
#include "platform/desktop/StopSignals.h"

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

// The script's lines from standard input. Waiting for the next one, it also hears a stop signal, which ends the
// script as the end of its input does.
class ScriptLines {
public:
    /// The next line without its line break; none at the end of the input or once a stop signal came.
    std::optional<std::string> next() {
        while (!Game::stopRequested()) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (ended_) return buffer_.empty() ? std::nullopt : std::optional(std::exchange(buffer_, {}));
            if (waitForInput()) readSome();
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kChunk = 4096;

    // True when standard input has something to read or has ended; false when a signal woke the wait.
    static bool waitForInput() {
        pollfd watched[] = {{STDIN_FILENO, POLLIN, 0}, {StopSignals::wakeHandle(), POLLIN, 0}};
        const nfds_t count = StopSignals::wakeHandle() >= 0 ? 2 : 1;
        if (::poll(watched, count, -1) < 0) return false;
        return (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }

    void readSome() {
        char chunk[kChunk];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) return;
        if (got <= 0) {
            ended_ = true;
            return;
        }
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }

    std::string buffer_;
    bool ended_ = false;
};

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

    StopSignals::install();
    try {
        ScriptPlayer player(options);
        ScriptLines lines;
        int number = 1;
        for (std::optional<std::string> line = lines.next(); line; line = lines.next(), ++number) {
            try {
                const std::string printed = player.run(*line);
                if (!printed.empty()) std::cout << printed << std::endl;
            } catch (const ScriptError& error) {
                std::fprintf(stderr, "ovandrel-drive: line %d: %s: %s\n", number, line->c_str(), error.what());
                return 1;
            } catch (const GameStopped&) {
                // The game ends as a Leave ends it: the player goes with its scenes, and everything is stored.
                break;
            }
        }
        return 0;
    } catch (const GameStopped&) {
        // A stop signal while the game was still starting: it ends there, as any stop does.
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ovandrel-drive: %s\n", error.what());
        return 1;
    }
}

}  // namespace ovandrel
