/*
 * Exchanges gems for coins through the shop's coin tab and checks both balances after the server's
 * answer. The fixture gives 60 gems and leaves the tab open, so 50 can be paid and 500 cannot.
 * Replies are also passed straight to OnTransactionCompleted to try texts that a normal exchange
 * would not give.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShopFixture.h"
#include "economy/shops/BuyCoinTab.h"

namespace ovandrel::testing {
namespace {

// In Japanese: the exchange's texts stand in English in every language.
class ExchangeTest : public ShopFixture {
protected:
    ExchangeTest() : ShopFixture("jp") {
        give(InGameCurrency::gem, 60, "gem");
        play("tap shop");
        play("tap coinShop");
    }
};

TEST_F(ExchangeTest, TheGemsThatWereSentAreTheGemsThatArePaid) {
    play("tap gems50");
    EXPECT_EQ(textBelow("chosenGems", "amount"), "50");
    play("tap exchange");
    ASSERT_TRUE(asking());
    // The request goes out with 50 gems. The later choice of 10 must not change what is paid, so
    // 60 - 50 leaves 10.
    BuyCoinTab::instance()->OnDialogue(true);
    EXPECT_TRUE(floating("Gem => Coin"));
    BuyCoinTab::instance()->setGemCost(10);  // chosen again while the answer is on its way
    player.wait(1);

    EXPECT_EQ(save().gem, 10);
    EXPECT_EQ(save().coin, 1000 + 5000);
    EXPECT_TRUE(floating("5000 Coin Received"));
}

TEST_F(ExchangeTest, ARefusalOrAnAnswerWithoutAWholeNumberChangesNeitherBalance) {
    play("tap gems500");
    play("tap exchange");
    play("tap yes");
    player.wait(1);
    EXPECT_EQ(save().gem, 60) << "the server refused 500 gems";
    EXPECT_EQ(save().coin, 1000);

    // No reply, an empty one, a fraction, a word and a negative number are each refused whole: no
    // gems go and no coins come.
    for (const std::optional<std::string>& reply :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("12.5"),
          std::optional<std::string>("lots"), std::optional<std::string>("-3")}) {
        BuyCoinTab::OnTransactionCompleted(10, std::nullopt, reply);
        EXPECT_EQ(save().gem, 60) << reply.value_or("none");
        EXPECT_EQ(save().coin, 1000);
    }
    // Spaces around a whole number are accepted: 60 - 10 gems leaves 50, and 1000 + 1500 coins
    // makes 2500.
    BuyCoinTab::OnTransactionCompleted(10, std::nullopt, " 1500 ");
    EXPECT_EQ(save().gem, 50);
    EXPECT_EQ(save().coin, 2500);
    EXPECT_TRUE(floating("1500 Coin Received"));
}

}  // namespace
}  // namespace ovandrel::testing
