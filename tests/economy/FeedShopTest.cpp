/*
 * Buys feed from the feed bar and checks the price paid and the portions dropped on the farm. The
 * fixture opens the bar, and buy() taps a feed, confirms and waits for it to land. Prices and ids
 * come from the game's configuration, so the tests follow changes made there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShopFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "farm/Feed.h"
#include "farm/FeedBar.h"
#include "farm/SheepFunction.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"

namespace ovandrel::testing {
namespace {

using TextLocalization::Language;

class FeedShopTest : public ShopFixture {
protected:
    FeedShopTest() { play("tap feed"); }

    /// The feed lying about the middle of the view, found as the sheep find it.
    static std::vector<Feed*> feeds() {
        std::vector<Feed*> found;
        const Vec3 view = Camera::main()->transform().position();
        // The camera's own depth is replaced by 0 so that the sphere is centred on the ground
        // plane. Colliders on the feed layer that carry no Feed are skipped.
        for (Collider* near : Physics::overlapSphere({view.x, view.y, 0}, kNear, SheepFunction::feedLayer)) {
            if (Feed* feed = near->gameObject().getComponent<Feed>()) found.push_back(feed);
        }
        return found;
    }
    static constexpr float kNear = 3;

    void buy(const char* feed) {
        play(std::string("tap ") + feed);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(asking());
        play("tap yes");
        player.wait(0.5);
    }
};

TEST_F(FeedShopTest, EachPortionDropsInViewAndIsPaidForOnItsOwn) {
    const int price = OvandarConfig::FeedCfg()["feed3"]["price"].asInt();
    buy("feed3");
    buy("feed3");
    EXPECT_EQ(save().coin, 1000 - 2 * price);
    const std::vector<Feed*> dropped = feeds();
    ASSERT_EQ(dropped.size(), 2u);
    for (const Feed* feed : dropped) {
        EXPECT_EQ(feed->feedID, "feed3");
        EXPECT_EQ(feed->id, OvandarConfig::FeedCfg()["feed3"]["id"].asInt());
    }
    // The save changes at once, but the server's count is read only after another second, which
    // gives the reports time to arrive.
    player.wait(1);
    EXPECT_EQ(MorVaneLogin::GameServer::playerStats()["coin"].asInt(), 1000 - 2 * price) << "each was reported";
}

TEST_F(FeedShopTest, TheExactPriceBuysAndOneCoinLessDoesNot) {
    const int price = OvandarConfig::FeedCfg()["feed9"]["price"].asInt();
    // One coin short is refused before any question is asked; the exact price is enough and leaves
    // 0.
    save().coin = price - 1;
    play("tap feed9");
    EXPECT_TRUE(floating(Language::text("cannotAfford")));
    EXPECT_FALSE(asking());
    save().coin = price;
    buy("feed9");
    EXPECT_EQ(save().coin, 0);

    // Blocking index 0 stops feed1 from being pressed, which the script reports by throwing.
    FeedBar::instance()->Block(0);
    EXPECT_THROW(play("tap feed1"), ScriptError) << "a famine's feed cannot be pressed";
}

}  // namespace
}  // namespace ovandrel::testing
