/*
 * Builds small interface scenes, captures them on a headless display and compares single pixels
 * with the colours the art was written in. The fixture provides the shared parts: a red square as
 * art, a camera in front of the interface and the display. Tests hang sprites, labels or textures
 * under the inherited root, call capture, and name points in interface units, which `at` turns
 * into pixels of the image. Two tests also replace the display, to see what a scene shows on a new
 * one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/ArtFolder.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/ImagePixels.h"
#include "ui/Label.h"
#include "ui/UiTexture.h"

namespace ovandrel {
namespace {

// These match the hex colours in the SVG art and the markup below, so flat areas can be compared
// exactly.
constexpr Rgb kRed{0xEF, 0x6F, 0x5B};
constexpr Rgb kBlue{0x5C, 0xB8, 0xF0};
// What a capture shows where nothing is drawn.
constexpr Rgb kWhiteRgb{255, 255, 255};

// The interface drawn by its camera into a display without a window, read back pixel by pixel.
class DrawingTest : public UiFixture {
protected:
    // The art folder and the display are members with initialisers, so both exist before this body
    // writes the art and makes the camera. The camera stands at z -10, facing the interface at z
    // 0, and clears, so no capture shows the one before.
    DrawingTest() {
        art.square("Art/red.svg", "#EF6F5B");
        GameObject& eye = GameObject::create("interface camera");
        eye.transform().setPosition({0, 0, -10});
        Camera& camera = eye.addComponent<Camera>();
        camera.orthographicSize = Camera::kInterfaceSize;
        camera.clears = true;
        interfaceCamera = &camera;
    }

    // The colour at a point of the interface.
    static Rgb at(const Image& image, Vec2 point) { return colourAt(image, UiFixture::screen(point)); }

    // Adds a sprite with the red art under `parent`; `position` is local to that parent. Tests
    // that need other art rename it on the returned reference.
    UiSprite& sprite(Transform& parent, Vec2 position, Vec2 size) {
        GameObject& object = GameObject::create("red", parent);
        object.transform().setLocalPosition({position, 0});
        UiSprite& made = object.addComponent<UiSprite>();
        made.setSpriteName("Art/red.svg");
        made.setSize(size);
        return made;
    }

    // Declared before the display and so destroyed after it: the art outlives the display that
    // draws from it.
    ArtFolder art;
    std::unique_ptr<Display> display = Display::openHeadless();
    Camera* interfaceCamera = nullptr;
};

TEST_F(DrawingTest, SpritesDrawInInterfaceUnitsInsideTheirPanelsClip) {
    sprite(root.transform(), {-200, 0}, {100, 100});
    GameObject& list = GameObject::create("list", root.transform());
    // The clip spans y -50 to 50 and the sprite below y -10 to 90, so only -10 to 50 may show. The
    // point at y 20 lies in both, the one at y 70 in the sprite alone.
    list.addComponent<Panel>().setClipping(Rect::around(Vec2(200, 0), {100, 100}));
    sprite(list.transform(), {200, 40}, {100, 100});
    const Image shot = display->capture();
    EXPECT_EQ(at(shot, {-200, 0}), kRed);
    EXPECT_EQ(at(shot, {-200, 60}), kWhiteRgb);
    EXPECT_EQ(at(shot, {200, 20}), kRed);
    EXPECT_EQ(at(shot, {200, 70}), kWhiteRgb) << "inside the sprite, outside the clip";
}

TEST_F(DrawingTest, TheChosenCameraAloneDrawsTheInterfaceAndPlacesTouches) {
    GameObject& farmEye = GameObject::create("world camera");
    farmEye.transform().setPosition({5, 0, -10});
    farmEye.addComponent<Camera>();  // a world camera that sees every layer, drawn after the interface's
    UiRoot& interface = *root.getComponent<UiRoot>();
    // The world camera stands at x 5 and is not given the interface's size, so drawing or touches
    // placed through it would not match the points used here.
    interface.setCamera(interfaceCamera);
    sprite(root.transform(), {-200, 0}, {100, 100});
    TouchLog& button = box("button", root.transform(), {200, 0}, {100, 100});
    const Image shot = display->capture();
    EXPECT_EQ(at(shot, {-200, 0}), kRed);
    tap({200, 0});
    // A tap is a press and a release, hence two events.
    EXPECT_EQ(button.events.size(), 2u);
}

TEST_F(DrawingTest, ANineSliceKeepsItsBordersWhileItStretches) {
    // A red frame ten units wide round a blue middle.
    art.write("Art/frame.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"70\" height=\"70\">"
              "<rect width=\"70\" height=\"70\" fill=\"#EF6F5B\"/>"
              "<rect x=\"10\" y=\"10\" width=\"50\" height=\"50\" fill=\"#5CB8F0\"/></svg>");
    // Stretches the 70 by 70 picture to 400 by 200, so the frame spans x -200 to 200 and y -100 to
    // 100.
    UiSprite& frame = sprite(root.transform(), {0, 0}, {400, 200});
    frame.setSpriteName("Art/frame.svg");
    frame.setKind(UiSprite::Kind::sliced);
    frame.setBorders({10, 10, 10, 10});
    const Image shot = display->capture();
    const Rgb blue{0x5C, 0xB8, 0xF0};
    // The points lie 5 and 15 units in from an edge, on either side of the ten-unit border.
    // Stretched without slicing, the left border would be 10 * 400 / 70, about 57 units wide, and
    // the point at -185 would be red.
    EXPECT_EQ(at(shot, {-195, 0}), kRed);
    EXPECT_EQ(at(shot, {-185, 0}), blue) << "the border stays ten units wide";
    EXPECT_EQ(at(shot, {0, 95}), kRed);
    EXPECT_EQ(at(shot, {0, 85}), blue);
    EXPECT_EQ(at(shot, {0, 0}), blue);
}

// A closed panel's art too large for an atlas page goes a second after it last showed; the panel opened again shows
// it in its first frame, rasterised anew.
TEST_F(DrawingTest, APanelsLargeArtGoesASecondAfterItClosesAndShowsTheMomentItOpensAgain) {
    constexpr int kTooLargeForAPage = 300;
    art.square("Art/middling.svg", "#EF6F5B", kTooLargeForAPage);
    GameObject& panel = GameObject::create("panel", root.transform());
    sprite(panel.transform(), {0, 0}, Vec2(kTooLargeForAPage)).setSpriteName("Art/middling.svg");
    // Captures, then presents at a time the test chooses, so the age of unshown art follows these
    // numbers and not the wall clock. Returns the colour at the panel's middle.
    const auto frameAt = [&](double now) {
        const Image shot = display->capture();
        display->present(now);
        return at(shot, {0, 0});
    };
    ASSERT_EQ(frameAt(0), kRed);
    // The file turns blue while the red raster is still held. From here red means the kept art was
    // used, and blue that the file was read again.
    art.square("Art/middling.svg", "#5CB8F0", kTooLargeForAPage);
    panel.setActive(false);
    frameAt(0.5);
    panel.setActive(true);
    EXPECT_EQ(frameAt(0.9), kRed) << "opened again within a second, the panel finds its art kept";
    panel.setActive(false);
    // The panel last showed at 0.9. At 1.5 only 0.6 seconds have passed, at 2 it is 1.1, so the
    // art is let go before the panel opens at 2.1.
    frameAt(1.5);
    frameAt(2);
    panel.setActive(true);
    EXPECT_EQ(frameAt(2.1), kBlue) << "let go, the art is rasterised again for the frame that shows it";
}

TEST_F(DrawingTest, AFilledSpriteShowsItsShare) {
    UiSprite& bar = sprite(root.transform(), {0, 0}, {400, 40});
    bar.setKind(UiSprite::Kind::filled);
    // The bar spans x -200 to 200, and a quarter of it is 100 units. Filled from the left it ends
    // at -100, between the two points read below.
    bar.setFillAmount(0.25f);
    const Image shot = display->capture();
    EXPECT_EQ(at(shot, {-150, 0}), kRed);
    EXPECT_EQ(at(shot, {-50, 0}), kWhiteRgb);
}

TEST_F(DrawingTest, LabelsShowTheirMarkupColours) {
    Label& label = GameObject::create("title", root.transform()).addComponent<Label>();
    label.setOverflow(Overflow::resizeFreely);
    label.setFontSize(120);
    label.setText("[EF6F5B]WW[-][1030FF]WW[-]");
    const Image shot = display->capture();
    // Samples the label's middle band every two units and counts the points whose colour `wanted`
    // accepts.
    const auto count = [&](auto wanted, float fromX, float toX) {
        int found = 0;
        for (float x = fromX; x < toX; x += 2) {
            for (float y = -50; y < 50; y += 2) found += wanted(at(shot, {x, y})) ? 1 : 0;
        }
        return found;
    };
    const Rect box = label.localRect();
    // Ranges instead of exact colours, because the edges of letters are blended with the
    // background.
    const auto reddish = [](Rgb c) { return c[0] > 200 && c[1] < 160 && c[2] < 140; };
    const auto bluish = [](Rgb c) { return c[2] > 200 && c[0] < 100; };
    EXPECT_GT(count(reddish, box.min.x, 0), 50);
    // Both colours cover the same two letters, so they meet near the middle. Stopping at 40
    // percent of the width leaves a margin for that border.
    EXPECT_EQ(count(bluish, box.min.x, box.min.x + box.size().x * 0.4f), 0);
    EXPECT_GT(count(bluish, 0, box.max.x), 50);
}

TEST_F(DrawingTest, ATextureShowsAPictureMadeFromPixels) {
    // The lowest byte is red: 0x6C, then 0xB8 green, 0x5B blue and 0xFF for full opacity, which
    // gives the colour expected below.
    Image portrait{2, 2, std::vector<std::uint32_t>(4, 0xFF5BB86C)};  // a green, byte order red first
    auto picture = std::make_shared<const OwnedPicture>(display->pictures().make(portrait, {2, 2}));
    UiTexture& face = GameObject::create("portrait", root.transform()).addComponent<UiTexture>();
    face.setSize({100, 100});
    face.setPicture(picture);
    EXPECT_EQ(at(display->capture(), {0, 0}), (Rgb{0x6C, 0xB8, 0x5B}));
    // The texture still holds its shared pointer to the picture, but the display that made the
    // picture is destroyed here.
    display.reset();
    display = Display::openHeadless();
    EXPECT_EQ(at(display->capture(), {0, 0}), kWhiteRgb) << "the old display's picture is gone, and not drawn";
}

TEST_F(DrawingTest, TextStillShowsOnADisplayOpenedAfterTheFirstClosed) {
    Label& label = GameObject::create("title", root.transform()).addComponent<Label>();
    label.setOverflow(Overflow::resizeFreely);
    label.setFontSize(120);
    label.setText("[EF6F5B]WW");
    const auto reddish = [&](const Image& shot) {
        int found = 0;
        for (float x = -100; x < 100; x += 2) {
            const Rgb c = at(shot, {x, 0});
            found += c[0] > 200 && c[1] < 160 ? 1 : 0;
        }
        return found;
    };
    const Image first = display->capture();
    EXPECT_GT(reddish(first), 5);
    // Reset first, so that the old display is gone before the new one opens; assigning directly
    // would open the second while the first still existed. The label itself is left untouched.
    display.reset();
    display = Display::openHeadless();
    const Image again = display->capture();
    EXPECT_GT(reddish(again), 5);
    EXPECT_TRUE(first.rgba == again.rgba) << "the glyphs drawn anew for the new display are the same, pixel for pixel";
}

TEST_F(DrawingTest, LettersNewToTheAtlasShowBesideThoseDrawnBefore) {
    const auto label = [&](float y, const std::string& text) {
        GameObject& object = GameObject::create("line", root.transform());
        object.transform().setLocalPosition({0, y, 0});
        Label& made = object.addComponent<Label>();
        made.setOverflow(Overflow::resizeFreely);
        made.setFontSize(120);
        made.setText("[EF6F5B]" + text);
    };
    const auto reddish = [&](const Image& shot, float y) {
        int found = 0;
        for (float x = -150; x < 150; x += 2) {
            const Rgb c = at(shot, {x, y});
            found += c[0] > 200 && c[1] < 160 ? 1 : 0;
        }
        return found;
    };
    label(200, "HH");
    // Neither X nor K occurs in the first label, so both must join an atlas that has already been
    // drawn from.
    EXPECT_GT(reddish(display->capture(), 200), 5);
    // Glyphs the atlas has not held before, added once the first ones are on the display's texture.
    label(-200, "XK");
    const Image shot = display->capture();
    EXPECT_GT(reddish(shot, -200), 5) << "the new letters show";
    EXPECT_GT(reddish(shot, 200), 5) << "the earlier ones still show";
}

}  // namespace
}  // namespace ovandrel
