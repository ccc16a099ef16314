#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/ScriptPlayer.h"
#include "base/Json.h"
#include "platform/TempFolder.h"
#include "state/SaveData.h"
#include "widgets/OpenPanelButton.h"

extern char** environ;

namespace ovandrel {
namespace {

// A new player's farm, greeted, renamed by touch: the name plate, one more letter, Save and Yes.
constexpr const char* kRenameScript = R"(until loginRegister
tap loginRegister
until passClose
tap passClose
until tutorial
until dialogLabel
read
wait 1
tap close
tap playerCard
tap renameInput
type Q
tap renameConfirm
tap "Yes"
wait 0.5
state
)";

/// `ovandrel-drive` as a player's script runs it, fed line by line, and stopped by the system.
class DriveProcess {
public:
    explicit DriveProcess(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ovandrel-drive";
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string folder = data.string();
        const char* argv[] = {program.c_str(), "--data", folder.c_str(), "--at", "2026-03-01 08:00:00", nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("cannot start " + program.string());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }
    ~DriveProcess() {
        if (pid_ > 0) signal(SIGKILL);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        if (input_) std::fclose(input_);
        if (output_) std::fclose(output_);
    }

    void write(const std::string& lines) {
        std::fputs(lines.c_str(), input_);
        std::fflush(input_);
    }

    /// The next line that the script prints; empty when the program ended first.
    std::string readLine() {
        std::string line;
        for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_)) line += char(c);
        return line;
    }

    void signal(int number) const { ::kill(pid_, number); }

    /// How the program ended: its status, as `waitpid` gives it.
    int ended() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

// The same farm started again in this process, through quick login: the name that its save and the cloud give.
std::string nameAfterRestart(const std::filesystem::path& data) {
    ScriptPlayer player({.dataFolder = data.string(), .at = DateTime::from(2026, 3, 1, 9, 0, 0)});
    player.run("until loginNormal");
    player.run("tap loginNormal");
    player.run("until dialogLabel");
    player.run("read");
    OpenPanelButton::Open(nullptr);
    player.run("until nameLabel");
    return SaveData::instance().playerName;
}

TEST(StopSignalTest, ARenameOutlivesEveryWayTheSystemEndsTheGame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Case {
        int signal;
        bool leaves;  // ends as a Leave does, with status 0
    };
    for (const Case each : {Case{SIGTERM, true}, Case{SIGINT, true}, Case{SIGHUP, true}, Case{SIGKILL, false}}) {
        SCOPED_TRACE(strsignal(each.signal));
        testing::TempFolder data;
        std::string renamed;
        {
            DriveProcess drive(data.path());
            drive.write(kRenameScript);
            const std::string state = drive.readLine();
            ASSERT_FALSE(state.empty()) << "the script did not reach its end";
            renamed = Json::parse(state)["playerName"].asString();
            ASSERT_EQ(renamed.back(), 'Q');
            // Whether the signal finds the script waiting for its next line or in the middle of a long wait, the
            // game ends the same way.
            drive.write("wait 3600\n");
            drive.signal(each.signal);
            const int status = drive.ended();
            if (each.leaves) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            } else {
                EXPECT_TRUE(WIFSIGNALED(status)) << status;
            }
        }
        EXPECT_EQ(nameAfterRestart(data.path()), renamed);
    }
}

}  // namespace
}  // namespace ovandrel
