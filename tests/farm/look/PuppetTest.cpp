/*
 * Checks assembled puppets in two ways: by the pixels they draw, and by the state of their
 * animator and sprites. The picture tests capture a puppet alone in view and compare it with a
 * whole drawing, a mirrored capture or an earlier one, by the share of pixels that differ. The
 * others set clip parameters or let frames pass, then read the clip, the eyes or the overlay.
 */
#include <gtest/gtest.h>

#include <string>

#include "LookFixture.h"
#include "engine/Animator.h"
#include "engine/ImagePixels.h"
#include "engine/Templates.h"
#include "farm/look/Puppet.h"
#include "farm/look/Rig.h"
#include "farm/look/RigLooks.h"
#include "farm/look/SheepTemplates.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

class PuppetTest : public LookFixture {
protected:
    PuppetTest() {
        // Three times as near as in play, so that a look fills a good part of the picture.
        camera->orthographicSize = Camera::kWorldSize / 3;
        SheepTemplates::add();
    }
    ~PuppetTest() override { Templates::clear(); }

    Puppet& sheep(const std::string& id) {
        GameObject* made = Templates::instantiate(std::string(SheepTemplates::kSheep) + id);
        EXPECT_NE(made, nullptr) << id;
        return *made->getComponent<Puppet>();
    }

    // A drawing of a whole look in the frame of `rig`, standing where a look of that rig stands.
    Image drawing(const std::string& picture, const Rig& rig) {
        GameObject& object = GameObject::create("drawing");
        Sprite& sprite = object.addComponent<Sprite>(picture);
        // The scale comes from the sheep's rig for figures too, so both kinds are compared at one
        // number of pixels per unit.
        sprite.pixelsPerUnit = Rig::sheep().canvas.x / Rig::sheep().unitsWide;
        // The ground is measured from the top of the canvas and the pivot from its bottom, as a
        // share. On a canvas 200 high with its ground at 180, the pivot is 1 - 180 / 200 = 0.1,
        // which puts the feet on the object's origin.
        sprite.pivot = {rig.ground.x / rig.canvas.x, 1 - rig.ground.y / rig.canvas.y};
        frame();
        Image shot = display->capture();
        object.destroy();
        frame();
        return shot;
    }

    // Captures the object and then destroys it, so the caller must not use it afterwards. The
    // second frame clears it from view before the next picture is taken.
    Image shot(GameObject& object) {
        frame();
        Image image = display->capture();
        object.destroy();
        frame();
        return image;
    }

    // Swaps columns about the middle of the picture: in one 4 wide, column 0 takes column 3. This
    // matches a turn of the puppet only because the camera and the puppet both stand at x = 0.
    static Image mirrored(const Image& image) {
        Image result = image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                result.rgba[pixelIndex(result, x, y)] = image.rgba[pixelIndex(image, image.width - 1 - x, y)];
            }
        }
        return result;
    }

    // Parts drawn one by one differ from a whole drawing along their edges, and a whole drawing this large goes to
    // the software renderer as tiles, which differ along theirs.
    static constexpr float kSeams = 0.05f;
    // Figures hold their arms a little out at rest, which their drawings do not.
    static constexpr float kFigureSeams = 0.06f;
};

// Two blank pictures count as wholly different, so a look that fails to draw in both cannot pass.
TEST_F(PuppetTest, ALookAtRestIsItsPortrait) {
    for (const std::string id : {"AA01001", "AB01001L", "AD02001N", "AB04001", "AC05001", "ZZ00999", "ZZ00994"}) {
        const Image composed = shot(sheep(id).gameObject());
        const Image portrait = drawing(SheepTemplates::portraitPicture(id), Rig::sheep());
        EXPECT_LT(differingShare(composed, portrait), kSeams) << id;
    }
}

TEST_F(PuppetTest, AFigureAtRestIsItsDrawing) {
    for (const auto& [id, folder] : Rig::figure().characters) {
        GameObject& object = GameObject::create(id);
        Puppet::dress(object, Rig::figure(), *RigLooks::figure(id));
        const Image composed = shot(object);
        const Image figure = drawing("Art/Characters/Figures/" + folder + ".svg", Rig::figure());
        EXPECT_LT(differingShare(composed, figure), kFigureSeams) << id;
    }
}

TEST_F(PuppetTest, FacingRightIsTheMirrorImage) {
    Puppet& left = sheep("AC05001");
    EXPECT_FALSE(left.lookingRight());
    frame();
    const Image facingLeft = display->capture();
    left.flip();
    EXPECT_TRUE(left.lookingRight());
    // No frame runs between the flip and this capture, so the turn has to show at once.
    EXPECT_LT(differingShare(mirrored(facingLeft), display->capture()), kSeams);
}

// Joy outranks feed, feed outranks sleep, and sleep outranks walk; with none set the sheep idles.
// Walk, feed and sleep together give "eat", and adding joy gives "rejoice".
TEST_F(PuppetTest, TheParametersChooseTheClipInTheirOrder) {
    struct Case {
        bool walk, feed, sleep, joy;
        std::string_view clip;
    };
    const Case cases[] = {
        {false, false, false, false, "idle"}, {true, false, false, false, "walk"},
        {true, false, true, false, "sleep"},  {true, true, true, false, "eat"},
        {true, true, true, true, "rejoice"},  {false, false, false, true, "rejoice"},
    };
    // One animator serves all the cases, so each also tests the change from the clip before it.
    // All four parameters are set each time, lest one linger from the last case.
    Animator& animator = sheep("AA01001").animator();
    for (const Case& each : cases) {
        animator.setBool("walk", each.walk);
        animator.setBool("feed", each.feed);
        animator.setBool("sleep", each.sleep);
        animator.setBool("joy", each.joy);
        frame();
        EXPECT_EQ(animator.currentState(), each.clip) << each.walk << each.feed << each.sleep << each.joy;
    }
}

TEST_F(PuppetTest, AClipsEyesGiveWayToTheRowsOnceItEnds) {
    Puppet& old = sheep("ZZ00999");
    // Looks the sprite up afresh at each call, so no pointer is held across a change of clip.
    const auto eyes = [&] { return old.transform().find("rig/root/head/eyes")->gameObject().getComponent<Sprite>(); };
    ASSERT_NE(eyes(), nullptr);
    EXPECT_EQ(eyes()->picture(), "Art/Sheep/parts/eyes_sleepy.svg");
    old.animator().setBool("feed", true);
    play(0.5);
    EXPECT_EQ(eyes()->picture(), "Art/Sheep/parts/eyes_happy.svg");
    old.animator().setBool("feed", false);
    play(0.5);
    EXPECT_EQ(eyes()->picture(), "Art/Sheep/parts/eyes_sleepy.svg");
}

TEST_F(PuppetTest, ItBlinksEveryFewSecondsUnlessAClipHoldsTheEyes) {
    Puppet& meadow = sheep("AA01001");
    int blinks = 0;
    bool wasBlinking = false;
    double longest = 0, since = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        frame();
        // Time since the last blink began, or since the start for the first one. Each frame counts
        // as a sixtieth of a second, so the loop covers 30 seconds.
        since += 1.0 / 60;
        // A blink may last several frames; only the frame where it starts is counted.
        if (meadow.blinking() && !wasBlinking) {
            ++blinks;
            longest = std::max(longest, since);
            since = 0;
        }
        wasBlinking = meadow.blinking();
    }
    // Between 6 and 12 blinks in 30 seconds means one every 2.5 to 5 seconds on average.
    EXPECT_GE(blinks, 6);
    EXPECT_LE(blinks, 12);
    EXPECT_LE(longest, 5.2);

    meadow.animator().setBool("feed", true);
    play(0.5);
    // Twelve seconds is more than twice the longest gap allowed above, so a sheep that still
    // blinked would be caught.
    for (int i = 0; i < 60 * 12; ++i) {
        frame();
        ASSERT_FALSE(meadow.blinking()) << "happy eyes while eating stay happy";
    }
}

TEST_F(PuppetTest, ABlinkShowsClosedEyesInPlaceOfTheOpenOnes) {
    Puppet& meadow = sheep("AA01001");
    while (!meadow.blinking()) frame();
    // The lids are a child of the eyes, so a blink disables the eyes' sprite alone; an inactive
    // eyes object would hide the lids with it.
    const Transform& eyes = meadow.transform().find("rig/root/head/eyes")->gameObject().transform();
    EXPECT_FALSE(eyes.gameObject().getComponent<Sprite>()->enabled());
    const Sprite* lids = eyes.find("blink")->gameObject().getComponent<Sprite>();
    EXPECT_TRUE(lids->enabled());
    EXPECT_EQ(lids->picture(), "Art/Sheep/parts/eyes_closed.svg");
    // Hidden in the middle of a blink. No frame runs before the checks, so the eyes must be put
    // right by the hiding or showing itself.
    meadow.gameObject().setActive(false);
    meadow.gameObject().setActive(true);
    EXPECT_TRUE(eyes.gameObject().getComponent<Sprite>()->enabled()) << "shown again with open eyes";
    EXPECT_FALSE(lids->enabled());
}

TEST_F(PuppetTest, TheSicknessOverlayWaitsHiddenOverTheSheep) {
    Puppet& meadow = sheep("AA01001");
    GameObject* sick = meadow.overlay("sick");
    ASSERT_NE(sick, nullptr);
    EXPECT_FALSE(sick->activeSelf());
    frame();
    const Image well = display->capture();
    sick->setActive(true);
    frame();
    EXPECT_GT(differingShare(well, display->capture()), 0.05f);
    const Sprite* overlay = sick->getComponent<Sprite>();
    // The overlay is listed among the puppet's sprites even though it starts hidden, so code that
    // goes through them reaches it as well.
    EXPECT_NE(std::find(meadow.sprites().begin(), meadow.sprites().end(), overlay), meadow.sprites().end());
}

TEST_F(PuppetTest, TheSheepsOwnCodeJoinsEveryTemplateAndEveryLookHasAPortrait) {
    // The fixture has already added the templates without a callback; they are cleared so that
    // they can be added again with one.
    Templates::clear();
    std::vector<std::string> joined;
    SheepTemplates::add([&](GameObject& object, Puppet& look) {
        EXPECT_EQ(&look.gameObject(), &object);
        joined.push_back(object.name());
    });
    for (const std::string& id : RigLooks::sheepTemplateIds()) {
        EXPECT_TRUE(Templates::has(std::string(SheepTemplates::kSheep) + id)) << id;
        EXPECT_TRUE(Templates::has(std::string(SheepTemplates::kPortrait) + id)) << id;
    }
    Templates::instantiate("Sheep/AB02001L");
    // The callback runs when a sheep is made, not when its template is added: otherwise every id
    // would be listed here. The object's name is the id without its "Sheep/" prefix.
    EXPECT_EQ(joined, std::vector<std::string>{"AB02001L"});

    GameObject* portrait = Templates::instantiate("SheepSprite/AB02001L");
    ASSERT_NE(portrait, nullptr);
    EXPECT_NE(portrait->getComponentInChildren<Animator>(), nullptr) << "a portrait can be stopped and started";
    const UiSprite* picture = portrait->getComponentInChildren<UiSprite>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteName(), "Art/Sheep/Portraits/AB02001L.svg");
}

}  // namespace
}  // namespace ovandrel
