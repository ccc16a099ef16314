/*
 * Checks how the ranch is dressed, from the season named in the language text, from the player's
 * picks and from the choices in the save. Each test builds a placer over stand-alone sprites and
 * objects, runs a frame so that it starts, then calls the setters and reads back pictures, active
 * flags and the save data. Picking the same id twice takes the decoration off, and that shapes
 * most of the sequences here. The save data, the language, the templates and the character suffix
 * are shared state, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "farm/FeedBowl.h"
#include "farm/SnowPlacer.h"
#include "state/Language.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

/// A ranch of two trees, two bushes and two fence tiles, with a blossom, garlands, a portrait and the three
/// characters' figures, and templates of two pots, both fences, the winter ground and the snow.
class SnowPlacerTest : public SheepFixture {
protected:
    // Language text without an "evnt" entry gives the plain season, so tests that want another one
    // set it themselves before the placer's first frame.
    SnowPlacerTest() {
        Language::setLanguage("{}");
        SaveData& data = SaveData::instance();
        // The save data is a single shared instance. An id left by an earlier test would be put
        // back by the next placer at its start.
        for (std::string* active : {&data.activePot, &data.activeTree, &data.activeFence, &data.activeGround,
                                    &data.activeStatue, &data.activeCharacter}) {
            active->clear();
        }
        // The suffix is static and outlives any placer, so it has to be cleared by hand.
        SnowPlacer::CharSuffix.clear();
        for (const char* id : {"POT01", "POT02", "FENCE01", "FENCE02", "GROUND01", "snow"}) {
            // The factories add nothing to the object, as the tests look only at its name and at
            // whether it exists. An id that is not in this list, such as POT77, has no template.
            Templates::add(std::string(SnowPlacer::kTemplates) + id, [](GameObject&) {});
        }
    }
    // The templates are registered globally and would otherwise stay for the tests that follow.
    ~SnowPlacerTest() override { Templates::clear(); }

    /// The placer over the ranch; it starts in the next frame.
    SnowPlacer& placer() {
        // This lives until the function returns, so the placer is created and all its fields are
        // filled within one batch.
        Engine::Batch wiring;
        SnowPlacer& made = GameObject::create("SnowPlacer").addComponent<SnowPlacer>();
        for (int i = 0; i < 2; ++i) {
            made.p1.emplace_back(&GameObject::create("tree").addComponent<Sprite>("tree.svg"));
            made.p5.emplace_back(&GameObject::create("bush").addComponent<Sprite>("bush.svg"));
            made.oriFence.emplace_back(&GameObject::create("fence"));
        }
        made.xmasTree = "xmasTree.svg";
        made.xmasBush = "xmasBush.svg";
        // Gives the styles the pictures TREE01.svg, TREE02.svg and so on, from index i + 1, so
        // that picking TREE05 is expected to show TREE05.svg.
        for (std::size_t i = 0; i < made.trees.size(); ++i) made.trees[i] = "TREE0" + std::to_string(i + 1) + ".svg";
        made.sakura = &hidden("sakura");
        made.firecracker = &hidden("firecracker");
        made.portrait = &GameObject::create("portrait").addComponent<UiSprite>();
        // The figures are keyed by the same ids that SetCharacter takes and start hidden, so an
        // active one was switched on by the placer.
        for (const char* id : {"CHAR_ALEX", "CHAR_ED", "CHAR_CH"}) made.figures.emplace(id, &hidden(id));
        return made;
    }

    // Starts the object inactive, so a later active flag shows that the placer turned it on.
    GameObject& hidden(const char* name) {
        GameObject& object = GameObject::create(name);
        object.setActive(false);
        return object;
    }

    static std::vector<std::string> pictures(const std::vector<Handle<Sprite>>& sprites) {
        std::vector<std::string> shown;
        shown.reserve(sprites.size());
        for (const Handle<Sprite>& sprite : sprites) shown.push_back(sprite->picture());
        return shown;
    }
    // True only when every object is active, and also for an empty list. A false result therefore
    // says that at least one is hidden, not that all are.
    static bool shown(const std::vector<Handle<GameObject>>& objects) {
        return std::all_of(objects.begin(), objects.end(), [](auto& each) { return each->activeSelf(); });
    }
    /// Whether the game was saved since the last look.
    bool saved() {
        // Looking also removes the stored entry, so each call answers only for the time since the
        // previous one and a second call in a row returns false.
        const bool was = services.preferences.has("data");
        services.preferences.remove("data");
        return was;
    }

    using Pictures = std::vector<std::string>;
};

// One row pairs the season text with the look expected from it: the pictures of trees, bushes and
// bowl, and whether snow and garlands appear.
struct Season {
    const char* text;
    const char* trees;
    const char* bushes;
    bool snow, garlands;
    std::string_view bowl;
};

class SeasonTest : public SnowPlacerTest, public ::testing::WithParamInterface<Season> {};

TEST_P(SeasonTest, TheSeasonsTextChoosesTheLook) {
    const Season& season = GetParam();
    // The text goes into the JSON unescaped, so a season must not contain quotes. It has to be set
    // before the frame in which the placer starts, since that is when the look is chosen.
    Language::setLanguage(std::string(R"({"evnt":")") + season.text + "\"}");
    SnowPlacer& dressing = placer();
    frame();
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, season.trees));
    EXPECT_EQ(pictures(dressing.p5), Pictures(2, season.bushes));
    // Snow is made from its template only in winter, so its existence is tested, whereas the
    // garlands are always there and only switched on.
    EXPECT_EQ(GameObject::find("snow") != nullptr, season.snow);
    EXPECT_EQ(dressing.firecracker->activeSelf(), season.garlands);
    EXPECT_EQ(FeedBowl::picture(), season.bowl);
    // Dressing for a season is not a choice of the player and must not write the save.
    EXPECT_FALSE(saved());
}

// An unrelated text and an empty one both fall back to the ranch's own pictures.
INSTANTIATE_TEST_SUITE_P(Texts, SeasonTest,
                         ::testing::Values(Season{"xmas", "xmasTree.svg", "xmasBush.svg", true, false,
                                                  FeedBowl::kPicture},
                                           Season{"cny", "tree.svg", "bush.svg", false, true, "Art/Item/foodbox.svg"},
                                           Season{"summer", "tree.svg", "bush.svg", false, false, FeedBowl::kPicture},
                                           Season{"", "tree.svg", "bush.svg", false, false, FeedBowl::kPicture}));

// The pot goes from none to POT01, then POT02, then none, and each step must also be saved. The
// searches by name come after a frame, once the removal of the old pot has run.
TEST_F(SnowPlacerTest, PickingThePotInPlaceTakesItOffAndAnotherReplacesIt) {
    SnowPlacer& dressing = placer();
    frame();
    dressing.SetPot("POT01", true);
    ASSERT_NE(dressing.pot(), nullptr);
    EXPECT_EQ(dressing.pot()->name(), "POT01");
    EXPECT_EQ(SaveData::instance().activePot, "POT01");
    EXPECT_TRUE(saved());

    dressing.SetPot("POT02", true);
    frame();
    EXPECT_EQ(GameObject::find("POT01"), nullptr) << "one pot at a time";
    EXPECT_EQ(dressing.pot()->name(), "POT02");
    EXPECT_TRUE(saved());

    dressing.SetPot("POT02", true);
    frame();
    EXPECT_EQ(dressing.pot(), nullptr);
    EXPECT_EQ(GameObject::find("POT02"), nullptr);
    EXPECT_EQ(SaveData::instance().activePot, "");
    EXPECT_TRUE(saved());
}

// Only FENCE02 hides the ranch's own tiles. Changing to FENCE01 must bring them back, and so must
// picking FENCE02 a second time, which leaves no fence object and an empty id.
TEST_F(SnowPlacerTest, ThePicketFenceTakesTheOwnFencesPlaceAndTheLogsStandBesideIt) {
    SnowPlacer& dressing = placer();
    frame();
    dressing.SetFence("FENCE02", true);
    EXPECT_FALSE(shown(dressing.oriFence));
    dressing.SetFence("FENCE01", true);
    EXPECT_TRUE(shown(dressing.oriFence));
    ASSERT_NE(dressing.fence(), nullptr);
    dressing.SetFence("FENCE02", true);
    dressing.SetFence("FENCE02", true);
    EXPECT_TRUE(shown(dressing.oriFence)) << "taken off, the own fence is back";
    EXPECT_EQ(dressing.fence(), nullptr);
    EXPECT_EQ(SaveData::instance().activeFence, "");
}

TEST_F(SnowPlacerTest, TheTreeStyleAndTheGroundRepaintTheRanchAndComeOffToItsOwnLook) {
    Language::setLanguage(R"({"evnt":"xmas"})");
    SnowPlacer& dressing = placer();
    frame();
    dressing.SetTree("TREE05", true);
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, "TREE05.svg"));
    EXPECT_TRUE(dressing.sakura->activeSelf()) << "the blossom comes with its tree";
    dressing.SetTree("TREE02", true);
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, "TREE02.svg"));
    EXPECT_FALSE(dressing.sakura->activeSelf());
    dressing.SetTree("TREE02", true);
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, "tree.svg")) << "the ranch's own tree, even in winter";
    EXPECT_EQ(SaveData::instance().activeTree, "");

    dressing.SetGround("GROUND01", true);
    EXPECT_EQ(pictures(dressing.p5), Pictures(2, "xmasBush.svg"));
    dressing.SetGround("GROUND01", true);
    EXPECT_EQ(pictures(dressing.p5), Pictures(2, "bush.svg"));
}

// Figure, portrait and suffix have to change together. Ed gives "-B" and Ch gives "-C"; with
// nobody chosen the suffix is empty and the portrait is luna.svg.
TEST_F(SnowPlacerTest, TheChosenCharacterWalksShowsItsPortraitAndEndsTheLinesKeys) {
    SnowPlacer& dressing = placer();
    frame();
    EXPECT_EQ(SnowPlacer::CharSuffix, "");
    dressing.SetCharacter("CHAR_ED", true);
    EXPECT_TRUE(dressing.figures["CHAR_ED"]->activeSelf());
    EXPECT_EQ(dressing.character(), dressing.figures["CHAR_ED"].get());
    EXPECT_EQ(dressing.portrait->spriteName(), "Art/Characters/Portraits/edward.svg");
    EXPECT_EQ(SnowPlacer::CharSuffix, "-B");

    dressing.SetCharacter("CHAR_CH", true);
    EXPECT_FALSE(dressing.figures["CHAR_ED"]->activeSelf()) << "one character walks the farm";
    EXPECT_TRUE(dressing.figures["CHAR_CH"]->activeSelf());
    EXPECT_EQ(SnowPlacer::CharSuffix, "-C");

    dressing.SetCharacter("CHAR_CH", true);
    EXPECT_FALSE(dressing.figures["CHAR_CH"]->activeSelf());
    EXPECT_EQ(dressing.portrait->spriteName(), "Art/Characters/Portraits/luna.svg");
    EXPECT_EQ(SnowPlacer::CharSuffix, "");
    EXPECT_EQ(SaveData::instance().activeCharacter, "");
}

TEST_F(SnowPlacerTest, TheSavedChoicesComeBackAtTheStartWithoutASave) {
    SaveData& data = SaveData::instance();
    // The ids are written before the placer's first frame, because it reads them at its start.
    data.activePot = "POT02";
    data.activeTree = "TREE05";
    data.activeFence = "FENCE02";
    data.activeCharacter = "CHAR_ALEX";
    SnowPlacer& dressing = placer();
    frame();
    EXPECT_EQ(dressing.pot()->name(), "POT02");
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, "TREE05.svg"));
    EXPECT_TRUE(dressing.sakura->activeSelf());
    EXPECT_FALSE(shown(dressing.oriFence));
    EXPECT_TRUE(dressing.figures["CHAR_ALEX"]->activeSelf());
    EXPECT_EQ(SnowPlacer::CharSuffix, "-A");
    // The stored id equals the one being placed, which in a pick by the player would mean taking
    // it off. The start has to place it without that toggle.
    EXPECT_EQ(data.activePot, "POT02") << "a start does not take off what it puts back";
    EXPECT_FALSE(saved());
}

// Saved ids may match no template, tree picture or figure. The start must then leave the defaults
// in place: no pot, the own trees and fence, no character and an empty suffix.
TEST_F(SnowPlacerTest, AnIdThatNamesNoDecorationShowsTheDefault) {
    SaveData& data = SaveData::instance();
    data.activePot = "POT77";
    data.activeTree = "TREE09";
    data.activeFence = "FENCE77";
    data.activeCharacter = "CHAR_ZED";
    SnowPlacer& dressing = placer();
    frame();
    EXPECT_EQ(dressing.pot(), nullptr);
    EXPECT_EQ(pictures(dressing.p1), Pictures(2, "tree.svg"));
    EXPECT_TRUE(shown(dressing.oriFence));
    EXPECT_EQ(dressing.character(), nullptr);
    EXPECT_EQ(dressing.portrait->spriteName(), "Art/Characters/Portraits/luna.svg");
    EXPECT_EQ(SnowPlacer::CharSuffix, "");
}

}  // namespace
}  // namespace ovandrel
