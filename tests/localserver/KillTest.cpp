/*
 * Starts the real server program as a child process, kills it with SIGKILL once it has answered a
 * paid request, and starts it again on the same data folder. The second run must still know the
 * account, the drawn sheep and the coins spent, so whatever has been answered must already be
 * kept. The ports come from the child's first output line, which is read before a client can be
 * made.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "localserver/ServerFixture.h"

extern char** environ;

namespace ovandrel::testing {
namespace {

/// The server program, run as a player would run it, and killed without warning.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        // The server is looked up beside the running test binary, so the working directory does
        // not matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ovandrel-server";
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string dataText = data.string();
        const char* argv[] = {program.c_str(), "--data", dataText.c_str(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            throw std::runtime_error("cannot start " + program.string());
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end: while that is open, a child that dies before
        // printing would leave the read below waiting forever instead of reaching end of file.
        close(out[1]);
        std::FILE* output = fdopen(out[0], "r");
        unsigned port = 0, webPort = 0;
        // The program's first line names its two ports.
        if (std::fscanf(output, "ovandrel-server: requests on 127.0.0.1:%u, pages on http://127.0.0.1:%u", &port,
                        &webPort) != 2)
            throw std::runtime_error("the server did not say where it listens");
        std::fclose(output);
        port_ = std::uint16_t(port);
        webPort_ = std::uint16_t(webPort);
    }
    ~ServerProcess() { kill(); }

    // Clearing pid_ makes a second call, such as the destructor's, do nothing. waitpid returns
    // once the child has ended, so the old server is gone before another opens the folder.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    TestClient client() const {
        TestClient client{port_, webPort_};
        client.exchangeKey();
        return client;
    }

private:
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
    std::uint16_t webPort_ = 0;
};

TEST(Kill, anAnsweredRequestSurvivesAKill) {
    std::random_device random;
    const auto data = std::filesystem::temp_directory_path() / ("ovandrel-kill-" + std::to_string(random()));
    std::string pid;
    Json lamb;
    {
        ServerProcess server{data};
        TestClient client = server.client();
        pid = client.login()["pid"].asString();
        lamb = client.request("drawPet", Json::parse(R"({"version":2,"currency":"coin","amount":400,"pool":1})"));
        ASSERT_FALSE(lamb.contains("error"));
        server.kill();
    }
    ServerProcess server{data};
    TestClient client = server.client();
    Json same = Json::object();
    same.set("id", std::stoll(pid));
    const Json again = client.login(same);
    ASSERT_FALSE(again.contains("error")) << again.dump();
    EXPECT_EQ(again["pet"][0]["petID"], lamb["petID"]);
    // A new account has 1000 coins and the draw cost 400.
    EXPECT_EQ(again["stats"]["coin"].asInt(), 600);
    server.kill();
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace ovandrel::testing
