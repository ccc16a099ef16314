/*
 * Starts the title against a loopback page that plays the version server, so that a test picks the
 * answer and looks at what the login screen then shows. check() hands the answer over in `reply`
 * and drives the frames; the page's handler notes the asked game in `askedFor`, both under one
 * mutex.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "BootFixture.h"
#include "base/BuildSettings.h"
#include "flow/OvandarInit.h"
#include "platform/LoopbackHttpServer.h"

namespace ovandrel {
namespace {

// The maker's version page, answering what each case says.
class VersionCheckTest : public BootFixture {
protected:
    VersionCheckTest() {
        page.server.Post("/versionCheck.php", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            askedFor = request.get_param_value("game");
            response.set_content(reply, "text/plain");
        });
        page.start();
    }

    /// Checks again against the page, as a fresh start of the title would, and waits for the answer.
    void check(const std::string& answer) {
        {
            // The lock must end with this block: asked() below takes the same mutex, which is not
            // recursive. Clearing `askedFor` keeps the loop from passing on the previous check's
            // request.
            const std::lock_guard lock(mutex);
            reply = answer;
            askedFor.clear();
        }
        BuildSettings settings = BuildSettings::current();
        settings.web.makerBase = page.url("");
        BuildSettings::install(settings);
        OvandarInit& boot = *OvandarInit::instance();
        boot.startRoutine(boot.VersionChecker(settings.gameID));
        // At most 600 frames of 1/60, ten seconds, for the request to arrive; the half second
        // after it is for the answer to take effect.
        for (int frame = 0; frame < 600 && asked().empty(); ++frame) player->wait(1.0 / 60);
        player->wait(0.5);
    }

    std::string asked() {
        const std::lock_guard lock(mutex);
        return askedFor;
    }

    std::mutex mutex;
    testing::LoopbackHttpServer page;
    std::string reply;
    std::string askedFor;
};

TEST_F(VersionCheckTest, OnlyANewerVersionWithdrawsTheLoginsForTheUpdateAlert) {
    start();
    // 5 is the highest answer here that must leave the logins up; 6 below must withdraw them.
    for (const char* same : {"5", "4", "not a number", ""}) {
        check(same);
        EXPECT_EQ(asked(), BuildSettings::current().gameID);
        EXPECT_TRUE(showsNow("loginRegister")) << same;
        EXPECT_FALSE(showsNow("oldVerAlert")) << same;
    }
    check("6");
    EXPECT_FALSE(showsNow("loginChoices"));
    EXPECT_TRUE(shown("download"));
}

}  // namespace
}  // namespace ovandrel
