/*
 * Draws a portrait widget on a headless display and measures where its pixels land. The fixture
 * provides the art, the templates and a camera of interface size; the test shows a sheep, runs one
 * frame, and boxes the captured pixels that are not blank.
 */
#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/ImagePixels.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "farm/look/SheepSprite.h"
#include "farm/look/SheepTemplates.h"
#include "ui/UiFixture.h"

namespace ovandrel {
namespace {

class PortraitDrawingTest : public UiFixture {
protected:
    PortraitDrawingTest() {
        Resources::setRoot(OVANDREL_RESOURCES);
        SheepTemplates::add();
        GameObject& eye = GameObject::create("interface camera");
        eye.transform().setPosition({0, 0, -10});
        Camera& camera = eye.addComponent<Camera>();
        camera.orthographicSize = Camera::kInterfaceSize;
        camera.clears = true;
    }
    ~PortraitDrawingTest() override { Templates::clear(); }

    // The box of what is drawn, in interface units about the screen's centre.
    static Rect drawnBox(const Image& image) {
        // Begins inside out, so that the first drawn pixel sets both corners. A blank picture
        // leaves it so, with a width of -2e9.
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (isBlank(image.rgba[pixelIndex(image, x, y)])) continue;
                // Image rows count downwards and interface units upwards: on a screen 1000 high,
                // row 0 becomes 499 and row 999 becomes -500.
                const Vec2 point =
                    Vec2(static_cast<float>(x), static_cast<float>(image.height - 1 - y)) - Screen::size() / 2.0f;
                box.min = glm::min(box.min, point);
                box.max = glm::max(box.max, point);
            }
        }
        return box;
    }

    std::unique_ptr<Display> display = Display::openHeadless();
};

TEST_F(PortraitDrawingTest, APortraitFillsItsFrameCentredOnTheWidget) {
    GameObject& widget = GameObject::create("sheepSprite", root.transform());
    widget.transform().setLocalPosition({0, 0, 0});
    widget.addComponent<SheepSprite>().Show("AC05001", false);
    frame();
    const Rect box = drawnBox(display->capture());
    EXPECT_GT(box.min.x, -130.0f);
    EXPECT_LT(box.max.x, 130.0f);
    EXPECT_GT(box.min.y, -102.0f);
    EXPECT_LT(box.max.y, 102.0f);
    // The four limits above hold for a blank picture too; only this width shows that something was
    // drawn.
    EXPECT_GT(box.max.x - box.min.x, 200.0f) << "a five-star sheep with its aura nearly fills its frame";
}

}  // namespace
}  // namespace ovandrel
