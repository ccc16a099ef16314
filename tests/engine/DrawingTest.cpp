#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ArtFolder.h"
#include "EngineFixture.h"
#include "ImagePixels.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/Pictures.h"
#include "engine/Screen.h"
#include "engine/SortingLayers.h"
#include "engine/Sprite.h"

namespace ovandrel {
namespace {

constexpr Rgb kRed{0xEF, 0x6F, 0x5B};
constexpr Rgb kGreen{0x6C, 0xC5, 0x51};
constexpr Rgb kBlue{0x5C, 0xB8, 0xF0};
constexpr Rgb kWhiteRgb{255, 255, 255};

TEST(ScreenTest, FitsTheScreenIntoAnyWindowWithBarsBeyondTheShapesItFills) {
    struct Case {
        Vec2 window;
        Vec2 logical;
        float scale;
        Rect area;
    };
    const Case cases[] = {
        {{720, 1280}, {720, 1280}, 1, {{0, 0}, {720, 1280}}},
        {{1440, 2560}, {720, 1280}, 2, {{0, 0}, {1440, 2560}}},
        {{768, 1024}, {960, 1280}, 0.8f, {{0, 0}, {768, 1024}}},
        {{1000, 1000}, {960, 1280}, 0.78125f, {{125, 0}, {875, 1000}}},
        {{360, 1280}, {720, 1280}, 0.5f, {{0, 320}, {360, 960}}},
    };
    for (const Case& each : cases) {
        const Rect area = Screen::fit(each.window);
        EXPECT_EQ(Screen::size(), each.logical) << each.window.x << "x" << each.window.y;
        EXPECT_FLOAT_EQ(Screen::pixelScale(), each.scale) << each.window.x << "x" << each.window.y;
        EXPECT_EQ(area, each.area) << each.window.x << "x" << each.window.y;
    }
}

// Remembers what it heard about being seen.
class Watcher : public Component {
public:
    int shown = 0;
    int hidden = 0;
    void onBecameVisible() override { ++shown; }
    void onBecameInvisible() override { ++hidden; }
};

class DrawingTest : public EngineFixture {
protected:
    DrawingTest() {
        art.square("Art/red.svg", "#EF6F5B");
        art.square("Art/blue.svg", "#5cb8f0");
        art.square("Art/white.svg", "#FFFFFF", 10);
        GameObject& eye = GameObject::create("camera");
        eye.transform().setPosition({0, 0, -10});
        camera = &eye.addComponent<Camera>();
        camera->clears = true;
    }

    Sprite& sprite(const std::string& picture, Vec3 position, ColorSwaps swaps = {}) {
        GameObject& object = GameObject::create(picture);
        object.transform().setPosition(position);
        return object.addComponent<Sprite>(picture, std::move(swaps));
    }

    ArtFolder art;
    std::unique_ptr<Display> display = Display::openHeadless();
    Camera* camera = nullptr;
};

TEST_F(DrawingTest, SpritesShowAtSeventyPointsAUnitWithTheirColoursSwapped) {
    sprite("Art/red.svg", {0, 0, 0});
    sprite("Art/red.svg", {3, 0, 0}, {{"#ef6f5b", "#6CC551"}});
    sprite("Art/blue.svg", {0, 3, 0});
    const Image shot = display->capture();

    EXPECT_EQ(colourAt(shot, {360, 640}), kRed);
    EXPECT_EQ(colourAt(shot, {360 + 30, 640 + 30}), kRed);
    EXPECT_EQ(colourAt(shot, {360 + 40, 640}), kWhiteRgb) << "one unit is 70 points across";
    EXPECT_EQ(colourAt(shot, {360 + 210, 640}), kGreen);
    EXPECT_EQ(colourAt(shot, {360, 640 + 210}), kBlue) << "up in the world is up on the screen";
}

// A backdrop, larger than 512 pixels, has a texture of its own that can go; smaller art of the world stays on its
// page, even that which would have a texture of its own in the interface.
TEST_F(DrawingTest, LargePicturesGoWhenLetGoAndAreRasterisedAgainWhileSmallerOnesStay) {
    constexpr int kMiddling = 300;
    art.square("Art/backdrop.svg", "#EF6F5B", 1100);
    art.square("Art/middling.svg", "#5cb8f0", kMiddling);
    sprite("Art/backdrop.svg", {0, 0, 5});
    sprite("Art/blue.svg", {0, 0, 0});
    sprite("Art/middling.svg", {0, 5, 0});
    const Image before = display->capture();
    ASSERT_EQ(colourAt(before, {100, 100}), kRed);
    ASSERT_EQ(colourAt(before, {360, 640}), kBlue);
    ASSERT_EQ(colourAt(before, {360, 640 + 350}), kBlue);

    art.square("Art/backdrop.svg", "#6CC551", 1100);
    art.square("Art/blue.svg", "#EF6F5B");
    art.square("Art/middling.svg", "#EF6F5B", kMiddling);
    EXPECT_EQ(colourAt(display->capture(), {100, 100}), kRed) << "a picture is rasterised once while it is kept";
    display->pictures().releaseLarge();
    const Image after = display->capture();
    EXPECT_EQ(colourAt(after, {100, 100}), kGreen) << "the sprite that kept the backdrop asks for it again";
    EXPECT_EQ(colourAt(after, {360, 640}), kBlue) << "small pictures are kept";
    EXPECT_EQ(colourAt(after, {360, 640 + 350}), kBlue) << "and so are those of a panel's size";
}

// A tall picture beside as many flat ones as fill the rest of a page: in rows as tall as their tallest, they would
// take two pages.
TEST_F(DrawingTest, PicturesOfMixedHeightsShareAPageWithoutOverlapping) {
    art.write("Art/tall.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="250">)"
                              R"(<rect x="0" y="0" width="100" height="250" fill="#EF6F5B"/></svg>)");
    art.square("Art/flat.svg", "#5CB8F0", 100);
    Pictures& pictures = display->pictures();
    std::vector<const Picture*> placed{pictures.get("Art/tall.svg", 1)};
    constexpr int kFlat = 45;
    for (int i = 0; i < kFlat; ++i) {
        const std::string colour = fmt::format("#{:06X}", 0x100000 + i);
        placed.push_back(pictures.get("Art/flat.svg", 1, {{"#5CB8F0", colour}}));
    }
    EXPECT_EQ(pictures.pageCount(), 1U);
    for (std::size_t a = 0; a < placed.size(); ++a) {
        ASSERT_TRUE(placed[a]);
        EXPECT_LE(placed[a]->uvMax.x, 1.0f);
        EXPECT_LE(placed[a]->uvMax.y, 1.0f);
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            const bool apart = placed[a]->uvMax.x <= placed[b]->uvMin.x || placed[b]->uvMax.x <= placed[a]->uvMin.x ||
                               placed[a]->uvMax.y <= placed[b]->uvMin.y || placed[b]->uvMax.y <= placed[a]->uvMin.y;
            EXPECT_TRUE(apart) << "pictures " << a << " and " << b << " overlap";
        }
    }
    sprite("Art/tall.svg", {-3, 0, 0});
    sprite("Art/flat.svg", {3, 0, 0}, {{"#5CB8F0", fmt::format("#{:06X}", 0x100000 + kFlat - 1)}});
    const Image shot = display->capture();
    EXPECT_EQ(colourAt(shot, {360 - 210, 640 + 100}), kRed) << "the tall one draws whole";
    EXPECT_EQ(colourAt(shot, {360 + 210, 640}), (Rgb{0x10, 0x00, kFlat - 1})) << "so does the last flat one";
}

TEST_F(DrawingTest, PicturesMadeAheadForAViewDrawAsTheyWouldHaveBeenMadeOnTheSpot) {
    sprite("Art/red.svg", {0, 0, 0});
    Sprite& far = sprite("Art/blue.svg", {40, 0, 0});
    Renderer::prefetch(*camera, camera->viewRect(), camera->pointsPerUnit());
    // What was made ahead was read before the files changed; what lay outside the view was not.
    art.square("Art/red.svg", "#6CC551");
    art.square("Art/blue.svg", "#6CC551");
    far.transform().setPosition({3, 0, 0});
    const Image shot = display->capture();
    EXPECT_EQ(colourAt(shot, {360, 640}), kRed);
    EXPECT_EQ(colourAt(shot, {360 + 30, 640 + 30}), kRed);
    EXPECT_EQ(colourAt(shot, {360 + 40, 640}), kWhiteRgb) << "made at the size that the camera shows it";
    EXPECT_EQ(colourAt(shot, {360 + 210, 640}), kGreen);
}

TEST_F(DrawingTest, NineSlicesKeepTheirBordersAndStretchTheMiddle) {
    art.write(
        "Art/frame.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
        R"(<rect width="30" height="30" fill="#5CB8F0"/><rect x="10" y="10" width="10" height="10" fill="#EF6F5B"/>)"
        "</svg>");
    // Draws the frame over a wide area of the interface.
    class Frame : public Renderer {
    public:
        Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
        void draw(Painter& painter, const Camera&) override {
            const Picture* frame = Display::current()->pictures().get("Art/frame.svg", Screen::pixelScale());
            painter.drawNineSlice(*frame, {{100, 100}, {400, 200}}, {10, 10, 10, 10});
        }
    };
    GameObject::create("panel").addComponent<Frame>();
    const Image shot = display->capture();
    EXPECT_EQ(colourAt(shot, {250, 150}), kRed) << "the middle fills what the borders leave";
    EXPECT_EQ(colourAt(shot, {105, 150}), kBlue);
    EXPECT_EQ(colourAt(shot, {250, 195}), kBlue);
    EXPECT_EQ(colourAt(shot, {385, 150}), kRed) << "the borders stay ten units wide";
    EXPECT_EQ(colourAt(shot, {395, 150}), kBlue);
}

TEST_F(DrawingTest, SortingLayersOrderDrawingBeforeDepth) {
    const int front = SortingLayers::add("front");
    SortingLayers::add("s1");
    Sprite& blue = sprite("Art/blue.svg", {0, 0, 5});
    Sprite& red = sprite("Art/red.svg", {0, 0, -5});
    blue.setSortingLayerName("front");
    EXPECT_EQ(blue.sortingLayerID(), front);
    EXPECT_EQ(blue.sortingLayerName(), "front");
    EXPECT_EQ(colourAt(display->capture(), {360, 640}), kBlue) << "the front layer wins although it lies deeper";

    blue.setSortingLayerID(SortingLayers::kDefault);
    EXPECT_EQ(colourAt(display->capture(), {360, 640}), kRed) << "within a layer the nearer one wins";
    red.setSortingOrder(-1);
    EXPECT_EQ(colourAt(display->capture(), {360, 640}), kBlue) << "a lower order draws first";
}

TEST_F(DrawingTest, FlippedAndRotatedSpritesKeepTheirBounds) {
    Sprite& red = sprite("Art/red.svg", {2, 1, 0});
    red.transform().setLocalScale({-2, 1, 1});
    red.transform().setLocalRotation(90);
    const Rect box = red.bounds().rect();
    EXPECT_NEAR(box.min.x, 1.5f, 1e-4f);
    EXPECT_NEAR(box.max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(box.min.y, 0, 1e-4f);
    EXPECT_NEAR(box.max.y, 2, 1e-4f);
}

TEST_F(DrawingTest, ObjectsHearWhenTheyComeIntoAndOutOfView) {
    Sprite& marker = sprite("Art/red.svg", {30, 0, 0});
    auto& watcher = marker.gameObject().addComponent<Watcher>();
    frame();
    display->render();
    EXPECT_FALSE(marker.isVisible());
    EXPECT_EQ(watcher.shown, 0);

    camera->transform().setPosition({26, 0, -10});
    display->render();
    EXPECT_TRUE(marker.isVisible());
    EXPECT_EQ(watcher.shown, 1);

    marker.gameObject().setActive(false);
    EXPECT_EQ(watcher.hidden, 1) << "a hidden renderer is seen by no one";
    marker.gameObject().setActive(true);
    Renderer::refreshVisibility();
    EXPECT_EQ(watcher.shown, 2);
}

// Draws interface primitives in screen points.
class Panel : public Renderer {
public:
    FillMethod method = FillMethod::horizontal;
    float amount = 0.5f;

    Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
    void draw(Painter& painter, const Camera&) override {
        const Picture* white = Display::current()->pictures().get("Art/white.svg", Screen::pixelScale());
        painter.drawFilled(*white, {{100, 100}, {300, 300}}, method, amount, false, Color::rgb(0x5CB8F0));
        painter.pushClip({{400, 100}, {450, 300}});
        painter.fill({{400, 100}, {600, 300}}, Color::rgb(0xEF6F5B));
        painter.popClip();
    }
};

TEST_F(DrawingTest, FilledDrawingsShowTheirPartAndClipsCutDrawing) {
    Panel& panel = GameObject::create("panel").addComponent<Panel>();
    Image shot = display->capture();
    EXPECT_EQ(colourAt(shot, {150, 200}), kBlue);
    EXPECT_EQ(colourAt(shot, {250, 200}), kWhiteRgb);
    EXPECT_EQ(colourAt(shot, {420, 200}), kRed);
    EXPECT_EQ(colourAt(shot, {500, 200}), kWhiteRgb);

    panel.method = FillMethod::radial;
    panel.amount = 0.25f;
    shot = display->capture();
    EXPECT_EQ(colourAt(shot, {250, 250}), kBlue) << "a quarter turn clockwise from the top";
    EXPECT_EQ(colourAt(shot, {150, 250}), kWhiteRgb);
    EXPECT_EQ(colourAt(shot, {250, 150}), kWhiteRgb);
}

TEST_F(DrawingTest, PicturesMadeFromPixelsDrawAndMayOutliveTheirDisplay) {
    const Image pixels{2, 2, std::vector<std::uint32_t>(4, 0xFF5BB86Cu)};
    OwnedPicture made = display->pictures().make(pixels, {2, 2});
    ASSERT_TRUE(made);
    // Draws the picture over the middle of the screen.
    class Badge : public Renderer {
    public:
        explicit Badge(const Picture& picture) : picture_(picture) {}
        Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
        void draw(Painter& painter, const Camera&) override { painter.draw(picture_, {{300, 600}, {420, 680}}); }

    private:
        Picture picture_;
    };
    GameObject::create("badge").addComponent<Badge>(made.get());
    EXPECT_EQ(colourAt(display->capture(), {360, 640}), (Rgb{0x6C, 0xB8, 0x5B}));

    engine.scenes().closeAll();
    display.reset();
    EXPECT_FALSE(made) << "the display took its texture along";
}

TEST_F(DrawingTest, AMissingPictureDrawsNothingAndAScreenshotIsAPng) {
    sprite("Art/none.svg", {0, 0, 0});
    sprite("../outside.svg", {0, 0, 0});
    const auto file = art.root() / "shot.png";
    ASSERT_TRUE(display->screenshot(file));
    std::ifstream png(file, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

TEST_F(DrawingTest, ALargePictureThatTheScreensEdgeCutsShowsItsOwnPixels) {
    // A small picture first, so that the large one lies further into the atlas page.
    sprite("Art/white.svg", {-4, 8, 0});
    art.write("Art/halves.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1400\">"
              "<rect x=\"0\" y=\"0\" width=\"500\" height=\"1400\" fill=\"#EF6F5B\"/>"
              "<rect x=\"500\" y=\"0\" width=\"500\" height=\"1400\" fill=\"#5CB8F0\"/></svg>");
    sprite("Art/halves.svg", {1, 2, 0});  // wider and taller than the screen, off its right and top edges
    const Image shot = display->capture();
    int seams = 0;
    for (float y = 100; y < 1275; y += 1) {  // it stands from 80 points up, past the top
        for (const float x : {200.0f, 300.0f, 400.0f}) seams += colourAt(shot, {x, y}) != kRed;
        seams += colourAt(shot, {500, y}) != kBlue;
    }
    EXPECT_EQ(seams, 0) << "every row of both halves shows its own colour, without seams between pieces";
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

// A picture wider than an atlas page gets a texture of its own; an opaque one is copied without blending.
TEST_F(DrawingTest, AWidePictureCoversWhatLiesBeneathOnlyWhereItIsOpaque) {
    const auto wide = [this](const std::string& name, const char* stripe) {
        art.write(name, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2100\" height=\"300\">"
                                    "<rect x=\"0\" y=\"0\" width=\"2100\" height=\"100\" fill=\"#EF6F5B\"/>"
                                    "<rect x=\"0\" y=\"100\" width=\"2100\" height=\"100\" fill=\"") +
                            stripe +
                            "\"/><rect x=\"0\" y=\"200\" width=\"2100\" height=\"100\" fill=\"#EF6F5B\"/></svg>");
    };
    wide("Art/wide-solid.svg", "#EF6F5B");
    wide("Art/wide-open.svg", "none");
    // Each over a blue square, one above the middle of the screen and one below it.
    sprite("Art/blue.svg", {0, 4, 0});
    sprite("Art/wide-solid.svg", {0, 4, -1});
    sprite("Art/blue.svg", {0, -4, 0});
    sprite("Art/wide-open.svg", {0, -4, -1});
    const Image shot = display->capture();
    EXPECT_EQ(colourAt(shot, {360, 640 + 280}), kRed) << "the opaque picture hides the square";
    EXPECT_EQ(colourAt(shot, {360, 640 - 280}), kBlue) << "the square shows through the open stripe";
    EXPECT_EQ(colourAt(shot, {360, 640 - 280 + 120}), kRed) << "and not through the rest";
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

// The software renderer overflows on a large textured triangle and reads far outside its texture; the painter gives
// it pieces small enough, so a large turned picture shows its own pixels wherever it lies.
TEST_F(DrawingTest, ALargeTurnedPictureShowsItsOwnPixels) {
    art.write("Art/halves.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1400\">"
              "<rect x=\"0\" y=\"0\" width=\"500\" height=\"1400\" fill=\"#EF6F5B\"/>"
              "<rect x=\"500\" y=\"0\" width=\"500\" height=\"1400\" fill=\"#5CB8F0\"/></svg>");
    constexpr float kTurn = 30;
    const Vec2 centre = Screen::size() / 2.0f;
    for (const Vec2 place : {Vec2(0), Vec2(6, -9)}) {  // on the middle of the screen, and reaching past two edges
        SCOPED_TRACE(place.x);
        Sprite& turned = sprite("Art/halves.svg", {place.x, place.y, 0});
        turned.transform().setLocalRotation(kTurn);
        const Image shot = display->capture();
        const float angle = kTurn * kPi / 180;
        const Vec2 middle = centre + place * 70.0f;
        int wrong = 0;
        int seen = 0;
        for (float across = -450; across <= 450; across += 50) {
            if (std::abs(across) < 50) continue;
            for (float up = -650; up <= 650; up += 50) {
                const Vec2 at = middle + Vec2(across * std::cos(angle) - up * std::sin(angle),
                                              across * std::sin(angle) + up * std::cos(angle));
                if (at.x < 1 || at.y < 1 || at.x > Screen::width() - 1 || at.y > Screen::height() - 1) continue;
                ++seen;
                wrong += colourAt(shot, at) != (across < 0 ? kRed : kBlue);
            }
        }
        EXPECT_GT(seen, 100);
        EXPECT_EQ(wrong, 0) << "of " << seen << " points on the picture";
        turned.gameObject().destroy();
        frame();
    }
}

// A long drawing of shapes that cross the tiles it is made in: a gradient, circles, curves and thin strokes; at its
// top a band whose rows are each of one colour, and at its bottom a clear one.
std::string longDrawing(int width, int height) {
    std::string shapes;
    for (int x = 37; x < width; x += 173) {
        shapes += "<circle cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(height / 2) +
                  "\" r=\"61.3\" fill=\"#FFC93C\" stroke=\"#5B3A29\" stroke-width=\"3.5\" opacity=\"0.8\"/>";
    }
    const std::string across = std::to_string(width);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + across + "\" height=\"" + std::to_string(height) +
           "\" viewBox=\"0 0 " + across + " " + std::to_string(height) +
           "\"><defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"100%\"><stop offset=\"0%\" "
           "stop-color=\"#4FAEEA\"/><stop offset=\"100%\" stop-color=\"#CDEBFB\"/></linearGradient>"
           "<linearGradient id=\"down\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0%\" "
           "stop-color=\"#FFFFFF\"/><stop offset=\"100%\" stop-color=\"#5CB8F0\"/></linearGradient></defs>"
           "<rect x=\"0\" y=\"0\" width=\"" +
           across + "\" height=\"" + std::to_string(height - 150) + "\" fill=\"url(#g)\"/><rect width=\"" + across +
           "\" height=\"150\" fill=\"url(#down)\"/>" + shapes +
           "<path d=\"M-10 200 Q400.7 20.3 811.4 210 T1633.9 190 T2600 205\" fill=\"none\" stroke=\"#779B53\" "
           "stroke-width=\"2.25\"/></svg>";
}

// Draws a picture made whole at the scale that the camera shows it, where a sprite of it would stand.
class Whole : public Renderer {
public:
    Whole(std::string name, Vec2 size) : name_(std::move(name)), size_(size) {}
    Bounds bounds() const override { return {Vec3(-size_ / 2.0f, 0), Vec3(size_ / 2.0f, 0)}; }
    void draw(Painter& painter, const Camera& camera) override {
        const float scale = camera.pointsPerUnit() * Screen::pixelScale() / Sprite::kPixelsPerUnit;
        const Picture* whole = Display::current()->pictures().get(name_, scale);
        const Vec2 low(camera.worldToScreenPoint(Vec3(-size_ / 2.0f, 0)));
        const Vec2 high(camera.worldToScreenPoint(Vec3(size_ / 2.0f, 0)));
        if (whole) painter.draw(*whole, Rect{low, high});
    }

private:
    std::string name_;
    Vec2 size_;
};

// How far apart two shots of the same size are: the mean difference of a colour channel over all the pixels, and the
// largest mean over the pixels of one column of the screen, where a seam between columns would show.
struct Apart {
    double mean = 0;
    double worstColumn = 0;
    int most = 0;
};

Apart apart(const Image& a, const Image& b) {
    Apart result;
    std::vector<double> columns(static_cast<std::size_t>(a.width), 0);
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const double channel =
                std::abs(static_cast<int>(a.rgba[i] >> shift & 0xFF) - static_cast<int>(b.rgba[i] >> shift & 0xFF));
            result.mean += channel;
            result.most = std::max(result.most, static_cast<int>(channel));
            columns[i % static_cast<std::size_t>(a.width)] += channel;
        }
    }
    constexpr double kChannels = 3;
    result.mean /= static_cast<double>(a.rgba.size()) * kChannels;
    for (const double column : columns)
        result.worstColumn = std::max(result.worstColumn, column / (a.height * kChannels));
    return result;
}

// Art made in tiles, and only near the view, shows just as the same art made whole: pixel for pixel at the screen's
// own density, and at a denser one that the raster's steps do not meet, where both are resampled, without a seam; so
// do its tiles of rows of one colour, kept as strips, and its clear ones, kept as nothing.
TEST_F(DrawingTest, ALongDrawingMadeInTilesLooksAsItDoesMadeWhole) {
    art.write("Art/long.svg", longDrawing(2400, 700));
    const Vec2 size = Vec2(2400, 700) / Sprite::kPixelsPerUnit;
    const auto shots = [&](Vec2 pixels) {
        display.reset();
        display = Display::openHeadless(pixels);
        EXPECT_TRUE(Pictures::tiledPixels("Art/long.svg", Screen::pixelScale())) << "it goes in tiles";
        GameObject& tiles = GameObject::create("tiles");
        tiles.addComponent<Sprite>("Art/long.svg");
        const Image inTiles = display->capture();
        tiles.setActive(false);
        GameObject& whole = GameObject::create("whole");
        whole.addComponent<Whole>("Art/long.svg", size);
        const Image madeWhole = display->capture();
        whole.setActive(false);
        return std::pair{inTiles, madeWhole};
    };

    const auto [exact, exactWhole] = shots({720, 1280});
    EXPECT_LE(apart(exact, exactWhole).most, 2) << "every pixel as it is made whole";
    EXPECT_EQ(colourAt(exact, {600, 640 + 340}), colourAt(exactWhole, {600, 640 + 340})) << "a strip";
    EXPECT_EQ(colourAt(exact, {360, 640 - 340}), colourAt(exactWhole, {360, 640 - 340})) << "a clear tile";
    const auto [dense, denseWhole] = shots({1000, 1778});
    const Apart denseApart = apart(dense, denseWhole);
    EXPECT_LT(denseApart.mean, 0.5);
    EXPECT_LT(denseApart.worstColumn, 4) << "no column of the screen shows a seam";
    EXPECT_EQ(colourAt(dense, {360, 640 + 100}), colourAt(denseWhole, {360, 640 + 100}));
    EXPECT_EQ(colourAt(dense, {600, 640 + 340}), colourAt(denseWhole, {600, 640 + 340})) << "a strip";
}

// A tile whose rows are each of one colour holds a strip of pixels, and a clear one none; the rest hold their tile.
TEST_F(DrawingTest, TilesOfPlainRowsHoldAStripAndClearOnesNothing) {
    const auto held = [&](const std::string& body) {
        art.write("Art/rows.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="256">)" + body + "</svg>");
        GameObject& object = GameObject::create("rows");
        object.addComponent<Sprite>("Art/rows.svg");
        display->capture();
        const std::size_t pixels = display->pictures().tilePixels();
        object.setActive(false);
        display->pictures().releaseLarge();
        return pixels;
    };
    // Five tiles across and two down, each in a texture of its own with a clear margin of two pixels.
    constexpr std::size_t kTiles = 10;
    constexpr std::size_t kStrip = 5 * 130;
    constexpr std::size_t kWhole = 130 * 130;
    EXPECT_EQ(held(R"(<defs><linearGradient id="d" x1="0%" y1="0%" x2="0%" y2="100%">)"
                   R"(<stop offset="0%" stop-color="#FFFFFF"/><stop offset="100%" stop-color="#6CC551"/>)"
                   R"svg(</linearGradient></defs><rect width="640" height="256" fill="url(#d)"/>)svg"),
              kTiles * kStrip)
        << "a strip three pixels wide for each";
    EXPECT_EQ(held(R"(<rect width="640" height="128" fill="#6CC551"/>)"), kTiles / 2 * kStrip)
        << "the clear half holds nothing";
    EXPECT_EQ(held(R"(<rect width="640" height="256" fill="#6CC551"/><circle cx="64" cy="64" r="30"/>)"),
              (kTiles - 1) * kStrip + kWhole)
        << "only the tile with the circle whole";
}

// Of a drawing many screens long and tall only the tiles in view and beside it, both ways, are kept; as the view
// moves, those it left far behind go and those it comes to are made, and it shows the same wherever it has been.
TEST_F(DrawingTest, OnlyTheTilesOfALongDrawingNearTheViewAreKept) {
    art.write("Art/longer.svg", longDrawing(7000, 3600));
    sprite("Art/longer.svg", {0, 0, 0});
    Pictures& pictures = display->pictures();
    const Vec2 topLeft{-40, 16};
    const auto look = [&](Vec2 at) {
        camera->transform().setPosition({at, -10});
        return display->capture();
    };
    const Image first = look(topLeft);
    // The view is 720 by 1280 pixels, six tiles across and ten down, with a quarter of it beside each side made
    // ahead: in all nine or ten across and, from the drawing's top, thirteen or fourteen down.
    const std::size_t nearTheCorner = pictures.tileCount();
    EXPECT_GE(nearTheCorner, 6U * 10U);
    EXPECT_LE(nearTheCorner, 10U * 14U) << "of 55 by 29 tiles, only those near the view";

    // Those within half a view of it stay: thirteen across at the most, and twenty-one down.
    for (float x = topLeft.x; x <= 40; x += 2) look({x, topLeft.y});
    EXPECT_LE(pictures.tileCount(), 13U * 17U) << "those far behind went";
    for (float y = topLeft.y; y >= -16; y -= 2) look({40, y});
    EXPECT_LE(pictures.tileCount(), 13U * 21U) << "and those far above";
    const Image back = look(topLeft);
    EXPECT_EQ(back.rgba, first.rgba) << "the tiles made again show as they did";
}

// Tiles made ahead for a coming view stay, however far the view is, until it shows them or has gone; once the view
// settles far from the drawing, none of its tiles stay, of the scale it shows nor of the one it showed before.
TEST_F(DrawingTest, TilesMadeAheadWaitForTheirViewAndAllGoWhenTheViewSettlesFarAway) {
    art.write("Art/longer.svg", longDrawing(7000, 420));
    Pictures& pictures = display->pictures();
    const auto held = [&](bool farViewComing) {
        GameObject& object = GameObject::create("longer");
        object.addComponent<Sprite>("Art/longer.svg");
        camera->transform().setPosition({0, 0, -10});
        display->capture();
        if (farViewComing)
            Renderer::prefetch(*camera, Rect::around({40, 0}, camera->viewRect().size()), camera->pointsPerUnit());
        for (float x = 0; x >= -10; x -= 2) {
            camera->transform().setPosition({x, 0, -10});
            display->capture();
        }
        pictures.tilePixels();
        const std::size_t panned = pictures.tileCount();
        pictures.forgetTilesAhead();
        Renderer::settle(*camera, camera->viewRect(), camera->pointsPerUnit());
        pictures.tilePixels();
        pictures.dropForgotten();
        display->capture();
        const std::size_t settled = pictures.tileCount();
        object.setActive(false);
        pictures.releaseLarge();
        return std::pair{panned, settled};
    };
    const auto [alone, aloneSettled] = held(false);
    const auto [withFarView, withFarViewSettled] = held(true);
    EXPECT_GE(withFarView, alone + 6 * 4) << "six columns of four tiles wait for the far view";
    EXPECT_EQ(withFarViewSettled, aloneSettled) << "the view went elsewhere, and so did they";

    // Closer in, the drawing shows at twice the scale, and the tiles of the first near the view stay beside those of
    // the second for the way back; settled far off, none stay.
    sprite("Art/longer.svg", {0, 0, 0});
    camera->transform().setPosition({0, 0, -10});
    display->capture();
    camera->orthographicSize /= 2;
    display->capture();
    EXPECT_GT(pictures.tileCount(), 6U * 4U);
    pictures.tilePixels();
    camera->transform().setPosition({-60, 0, -10});
    Renderer::settle(*camera, camera->viewRect(), camera->pointsPerUnit());
    EXPECT_EQ(pictures.tileCount(), 0U);
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

// A frame whose plain middle reaches past its borders: the middle is filled rather than resampled, and shows just as
// the same frame does whose middle is drawn through triangles (its twin has one odd pixel in a corner, which makes
// it not plain).
TEST_F(DrawingTest, APlainMiddleOfANineSliceDrawsAsTheStretchedPictureWould) {
    const auto frame = [this](const std::string& name, const std::string& odd) {
        art.write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
                        R"(<rect width="60" height="60" rx="4" fill="#5CB8F0"/>)"
                        R"(<rect x="5" y="5" width="50" height="50" fill="#EF6F5B"/>)" +
                            odd + "</svg>");
    };
    frame("Art/plain.svg", "");
    frame("Art/twin.svg", R"(<rect x="7" y="7" width="1" height="1" fill="#6CC551"/>)");
    class Frame : public Renderer {
    public:
        explicit Frame(std::string name) : name_(std::move(name)) {}
        Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
        void draw(Painter& painter, const Camera&) override {
            const Picture* frame = Display::current()->pictures().get(name_, Screen::pixelScale());
            painter.drawNineSlice(*frame, {{100, 100}, {620, 900}}, {10, 10, 10, 10}, Color{1, 1, 1, 0.8f});
        }

    private:
        std::string name_;
    };
    GameObject& plain = GameObject::create("plain");
    plain.addComponent<Frame>("Art/plain.svg");
    const Image filled = display->capture();
    plain.setActive(false);
    GameObject::create("twin").addComponent<Frame>("Art/twin.svg");
    const Image stretched = display->capture();

    int strayed = 0;
    for (int y = 0; y < filled.height; ++y) {
        for (int x = 0; x < filled.width; ++x) {
            // The twin's odd pixel shows in its top left corner.
            if (x < 100 + 12 && y > 1280 - 900 - 1 && y < 1280 - 900 + 12) continue;
            const std::size_t at = pixelIndex(filled, x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                strayed += std::abs(static_cast<int>(filled.rgba[at] >> shift & 0xFF) -
                                    static_cast<int>(stretched.rgba[at] >> shift & 0xFF)) > 2;
            }
        }
    }
    EXPECT_EQ(strayed, 0);
    EXPECT_NE(colourAt(filled, {360, 500}), kWhiteRgb) << "the middle is drawn";
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

// On a screen drawn at a scale that is no whole number, a nine-slice's cells still meet on whole pixels: no seam
// between its plain middle and the borders around it lets what lies beneath show through.
TEST_F(DrawingTest, ANineSliceOnAScreenOfFractionalScaleHasNoSeam) {
    display.reset();
    display = Display::openHeadless({768, 1024});
    ASSERT_NE(Screen::pixelScale(), 1.0f);
    art.write(
        "Art/seamless.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
        R"(<rect width="60" height="60" fill="#5CB8F0"/><rect x="10" y="10" width="40" height="40" fill="#EF6F5B"/>)"
        "</svg>");
    static constexpr Rect kWhere{{100.3f, 100.6f}, {611.2f, 403.7f}};
    class Frame : public Renderer {
    public:
        Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
        void draw(Painter& painter, const Camera&) override {
            const Picture* frame = Display::current()->pictures().get("Art/seamless.svg", Screen::pixelScale());
            painter.drawNineSlice(*frame, kWhere, {10, 10, 10, 10});
        }
    };
    GameObject::create("panel").addComponent<Frame>();
    const Image shot = display->capture();
    // Every pixel inside the frame, a pixel in from its edge, which the picture's own smoothing may blend.
    const float scale = Screen::pixelScale();
    int seams = 0;
    int seen = 0;
    for (int y = int(std::ceil(kWhere.min.y * scale)) + 1; y < int(kWhere.max.y * scale) - 1; ++y) {
        for (int x = int(std::ceil(kWhere.min.x * scale)) + 1; x < int(kWhere.max.x * scale) - 1; ++x) {
            ++seen;
            seams += colourAt(shot, {float(x), float(y)}) == kWhiteRgb;
        }
    }
    EXPECT_EQ(seams, 0) << "of " << seen << " pixels inside the frame show what lies beneath";
}

}  // namespace
}  // namespace ovandrel

namespace ovandrel {
namespace {

// The software renderer stretches an upright picture by copying it: each pixel shows the texel nearest to it, as its
// triangles showed, unfiltered, whether the picture lies within the screen or crosses its edge.
constexpr float kStretchedSide = 121;

TEST_F(DrawingTest, AStretchedPictureShowsItsOwnTexelsWithinTheScreenAndAcrossItsEdge) {
    // Red and green above, blue and white below, in the picture's texel order (red lowest).
    const Image quarters{2, 2, {0xFF5B6FEFu, 0xFF51C56Cu, 0xFFF0B85Cu, 0xFFFFFFFFu}};
    OwnedPicture made = display->pictures().make(quarters, {2, 2});
    ASSERT_TRUE(made);
    // Draws the picture stretched over 121 points square, its bottom left at each of `corners`.
    class Stretched : public Renderer {
    public:
        Stretched(const Picture& picture, std::vector<Vec2> corners)
            : picture_(picture), corners_(std::move(corners)) {}
        Bounds bounds() const override { return Bounds::around(Vec3(0), Vec3(1e6f)); }
        void draw(Painter& painter, const Camera&) override {
            for (const Vec2 corner : corners_) painter.draw(picture_, Rect{corner, corner + Vec2(kStretchedSide)});
        }

    private:
        Picture picture_;
        std::vector<Vec2> corners_;
    };
    const std::vector<Vec2> corners{{300, 600}, {-50, 200}};
    GameObject::create("stretched").addComponent<Stretched>(made.get(), corners);
    const Image shot = display->capture();
    for (const Vec2 corner : corners) {
        SCOPED_TRACE(corner.x);
        const Vec2 middle = corner + Vec2(kStretchedSide / 2);
        // Three points from the middle lines, where filtering would mix the quarters.
        constexpr float kNear = 3;
        EXPECT_EQ(colourAt(shot, middle + Vec2(-kNear, kNear)), kRed);
        EXPECT_EQ(colourAt(shot, middle + Vec2(kNear, kNear)), kGreen);
        EXPECT_EQ(colourAt(shot, middle + Vec2(-kNear, -kNear)), kBlue);
        EXPECT_EQ(colourAt(shot, middle + Vec2(kNear, -kNear)), kWhiteRgb);
    }
}

}  // namespace
}  // namespace ovandrel
