/*
 * Checks that WWWPool hands out a fixed number of request slots, returns null when none is left,
 * and takes each slot back once.
 */
#include <gtest/gtest.h>

#include "platform/scripted/ScriptedPlatform.h"
#include "server/ServerPlatform.h"
#include "server/WWWPool.h"

namespace ovandrel {
namespace {

using MorvaneConnection::WWWPool;

class WWWPoolTest : public ::testing::Test {
protected:
    WWWPoolTest() {
        Platform system = services.platform();
        MorvaneConnection::usePlatform(system);
    }

    ScriptedPlatform services;
    WWWPool pool;
};

TEST_F(WWWPoolTest, TenPostsTakeEverySlot) {
    for (int each = 0; each < WWWPool::kSlots; ++each) ASSERT_TRUE(pool.GetWWW("http://web/page", {{"a", "1"}}));
    EXPECT_EQ(pool.GetWWW("http://web/page"), nullptr);
    EXPECT_EQ(pool.available, 0);
    EXPECT_FALSE(pool.Available());
    EXPECT_EQ(services.http.requests().size(), 10u);
    EXPECT_EQ(services.http.last().body, "a=1");
}

TEST_F(WWWPoolTest, ReleasingTwiceOrAForeignRequestChangesNothing) {
    const auto post = pool.GetWWW("http://web/page");
    pool.Release(post);
    pool.Release(post);
    // One request was taken, so just the first of these three releases may count.
    pool.Release(std::make_shared<HttpTransfer>());
    EXPECT_EQ(pool.available, WWWPool::kSlots);
    // Taking all slots again shows that the second release did not list a slot twice, which the
    // count alone might hide.
    for (int each = 0; each < WWWPool::kSlots; ++each) ASSERT_TRUE(pool.GetWWW("http://web/page"));
    EXPECT_EQ(pool.GetWWW("http://web/page"), nullptr);
}

}  // namespace
}  // namespace ovandrel
