/*
 * Checks the yes/no window: what it displays for priced and plain questions, and how an answer
 * travels from a button to the callback. The fixture builds the window by hand under a holder,
 * with a touch-logging farm beneath it. Tests open questions through the static Create, tap a
 * button's position, and read the labels, icons and the answers that the recorded callbacks
 * append. A single window serves the questions one after another, so what one question set must
 * not show through in the next.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "ui/Blocker.h"
#include "ui/Button.h"
#include "widgets/ConfirmationButton.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

class ConfirmationWindowTest : public WidgetFixture {
protected:
    ConfirmationWindowTest() {
        farm = &box("farm", root.transform(), {0, 0}, {720, 1280});
        GameObject& holder = child("confirmation", root.transform());
        window = &child("window", holder.transform());
        // Keeps touches that miss the buttons from reaching the farm behind the window.
        window->addComponent<Blocker>();
        const auto label = [&](const char* name) -> Label& {
            return child(name, window->transform()).addComponent<Label>();
        };
        description = &label("description");
        halfDes = &label("halfDes");
        price = &label("price");
        gem = &child("gem", window->transform()).addComponent<UiSprite>();
        coin = &child("coin", window->transform()).addComponent<UiSprite>();
        yes = &answerButton("yes", true, {-150, -200});
        no = &answerButton("no", false, {150, -200});
        holder.addComponent<ConfirmationWindow>().setParts({*window, *description, *halfDes, *price, *gem, *coin});
        frame();
    }

    UiSprite& answerButton(const char* name, bool confirm, Vec2 at) {
        GameObject& button = child(name, window->transform());
        button.transform().setLocalPosition({at, 0});
        UiSprite& face = button.addComponent<UiSprite>();
        face.setSize({200, 100});
        button.addComponent<TouchArea>();
        // The two buttons differ only in this flag and their position; the flag is the answer the
        // button gives.
        button.addComponent<ConfirmationButton>().confirm = confirm;
        return face;
    }

    // Taps the centres given to the buttons in the constructor, so both places must change
    // together.
    void answer(bool confirm) { tap(confirm ? Vec2(-150, -200) : Vec2(150, -200)); }

    // The callback itself checks that the window is already hidden when the answer arrives, so
    // closing must come before calling.
    GenericCallback<bool> record(std::string who) {
        return [this, who](bool answer) {
            answers.push_back(who + (answer ? " yes" : " no"));
            EXPECT_FALSE(window->activeSelf());
        };
    }

    TouchLog* farm = nullptr;
    GameObject* window = nullptr;
    Label* description = nullptr;
    Label* halfDes = nullptr;
    Label* price = nullptr;
    UiSprite* gem = nullptr;
    UiSprite* coin = nullptr;
    UiSprite* yes = nullptr;
    UiSprite* no = nullptr;
    std::vector<std::string> answers;
};

TEST_F(ConfirmationWindowTest, APricedQuestionShowsTheAmountBesideTheIconOfItsCurrencyOnly) {
    struct Case {
        InGameCurrency currency;
        bool coin;
        bool gem;
    };
    const Case cases[] = {{InGameCurrency::coin, true, false},
                          {InGameCurrency::gem, false, true},
                          {InGameCurrency::tickC, false, false},
                          {InGameCurrency::tickG, false, false}};
    // A priced question puts its text in halfDes and leaves description empty. The two tick
    // currencies show the amount, 400, with no icon at all.
    for (const Case& each : cases) {
        ConfirmationWindow::Create("Buy the barn?", {each.currency, 400}, nullptr);
        EXPECT_EQ(description->text(), "");
        EXPECT_EQ(halfDes->text(), "Buy the barn?");
        EXPECT_EQ(price->text(), "400");
        EXPECT_EQ(coin->gameObject().activeSelf(), each.coin);
        EXPECT_EQ(gem->gameObject().activeSelf(), each.gem);
    }
    // The fourth argument is shown in place of the amount, so the price reads 1~5 and not 0.
    ConfirmationWindow::Create("Watch a card?", {InGameCurrency::gem, 0}, nullptr, "1~5");
    EXPECT_EQ(price->text(), "1~5");
    // Comes straight after a gem question, so the price, the half description and the icon must
    // all be cleared again.
    ConfirmationWindow::Create("Log out?", nullptr);
    EXPECT_EQ(description->text(), "Log out?");
    EXPECT_EQ(halfDes->text(), "");
    EXPECT_EQ(price->text(), "");
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FALSE(gem->gameObject().activeSelf());
}

TEST_F(ConfirmationWindowTest, EachButtonAnswersOnceAfterTheWindowHasClosed) {
    ConfirmationWindow::Create("Sell Flora?", record("sell"));
    EXPECT_TRUE(window->activeSelf());
    // Press and release are sent apart, since the tint can only be seen between them.
    TouchRouter::shared().press(screen({-150, -200}));
    EXPECT_EQ(yes->color(), Button::kPressedTint);
    TouchRouter::shared().release();
    EXPECT_EQ(yes->color(), kWhite);
    EXPECT_EQ(sounds, std::vector<std::string>{"Click"});
    ConfirmationWindow::Confirm(true);  // a late second answer to a closed window buys nothing more

    ConfirmationWindow::Create("Delete the mail?", record("delete"));
    answer(false);
    // The sale is listed once, so the extra Confirm did not reach its callback again.
    EXPECT_EQ(answers, (std::vector<std::string>{"sell yes", "delete no"}));
}

TEST_F(ConfirmationWindowTest, ASecondQuestionReplacesTheFirstAndTheWindowKeepsTouchesFromBeneath) {
    ConfirmationWindow::Create("First?", record("first"));
    ConfirmationWindow::Create("Second?", record("second"));
    // This point misses both buttons but lies on the farm, which is 1280 high, so the touch would
    // be logged if the window let it through.
    tap({0, 400});
    EXPECT_TRUE(farm->events.empty());
    answer(true);
    // The first question's callback is dropped, not answered with a no.
    EXPECT_EQ(answers, std::vector<std::string>{"second yes"});
    tap({0, 400});
    // With the window closed the same tap reaches the farm, as a press and a release.
    EXPECT_EQ(farm->events.size(), 2u);
}

}  // namespace
}  // namespace ovandrel
