/*
 * Checks the PNG codec, the pictures folder built on it, and the lookup of the user's folders. The
 * codec tests encode and decode one small picture in memory. The PicturesFolderTest cases write
 * through PicturesFolder into a temporary folder and look at the files left there, with a scripted
 * clock fixing the time used in names. An empty error string stands for success throughout. The
 * last test changes environment variables of the whole process, so it sets the ones it depends on
 * itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/PngCodec.h"
#include "platform/TempFolder.h"
#include "platform/desktop/PicturesFolder.h"
#include "platform/desktop/UserFolders.h"
#include "platform/scripted/ScriptedClock.h"

namespace ovandrel {
namespace {

using testing::TempFolder;

// Six pixels of four bytes make the 24 bytes a 3 by 2 picture needs. Alpha climbs 0, 40, 80 up to
// 200, so a codec that dropped alpha or blanked transparent pixels would fail the comparison.
RgbaImage checkerboard() {
    RgbaImage image{3, 2};
    for (int i = 0; i < 6; ++i) {
        const std::uint8_t on = i % 2 ? 255 : 0;
        image.pixels.insert(image.pixels.end(), {on, 0x3A, 0x29, static_cast<std::uint8_t>(i * 40)});
    }
    return image;
}

TEST(PngCodec, PictureSurvivesARoundTrip) {
    const RgbaImage image = checkerboard();
    const auto png = PngCodec::encode(image);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");
    const auto back = PngCodec::decode(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(PngCodec, RefusesWhatIsNotAPicture) {
    // A 2 by 2 picture needs 16 bytes and gets three here.
    EXPECT_FALSE(PngCodec::encode(RgbaImage{2, 2, {1, 2, 3}}));
    EXPECT_FALSE(PngCodec::encode(RgbaImage{}));
    EXPECT_FALSE(PngCodec::decode("not a png"));
    const auto png = PngCodec::encode(checkerboard());
    // The first half still starts with a valid signature, so the decoder has to notice that the
    // data ends early.
    EXPECT_FALSE(PngCodec::decode(png->substr(0, png->size() / 2)));
}

class PicturesFolderTest : public ::testing::Test {
protected:
    std::string save(const std::string& name) {
        // Differs from the empty string of a success, so a handler that is never called cannot
        // pass for one. The handler writes to this local, so it has to run before saveToGallery
        // returns.
        std::string answer = "not answered";
        pictures.saveToGallery(checkerboard(), name, [&](const std::string& error) { answer = error; });
        return answer;
    }

    TempFolder temp;
    // 9:00 plus an offset of 9 * 3600 seconds gives 18:00 local time, the hour the shared
    // picture's name must carry.
    ScriptedClock clock{*DateTime::from(2026, 12, 29, 9), 9 * 3600};
    PicturesFolder pictures{temp / "Pictures", clock};
};

TEST_F(PicturesFolderTest, SavesAPngAndNeverReplacesOne) {
    EXPECT_EQ(save("Ovandrel2(2026-12-29_18:00:00)"), "");
    EXPECT_EQ(save("Ovandrel2(2026-12-29_18:00:00)"), "");
    const auto first = PngCodec::decode(temp.read("Pictures/Ovandrel2(2026-12-29_18:00:00).png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixels, checkerboard().pixels);
    EXPECT_TRUE(std::filesystem::exists(temp / "Pictures/Ovandrel2(2026-12-29_18:00:00) (2).png"));
}

TEST_F(PicturesFolderTest, NamesWithAFolderAreRefused) {
    for (const char* name : {"../escaped", "sub/picture", "", ".."}) EXPECT_NE(save(name), "") << name;
    // From inside Pictures, "../escaped" would have landed here.
    EXPECT_FALSE(std::filesystem::exists(temp / "escaped.png"));
}

TEST_F(PicturesFolderTest, SharedPictureIsNamedByTheLocalTime) {
    std::string answer = "not answered";
    pictures.share(checkerboard(), [&](const std::string& error) { answer = error; });
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(std::filesystem::exists(temp / "Pictures/Ovandrel 2026-12-29 18.00.00.png"));
}

TEST(UserFolders, PicturesFolderFollowsTheDesktopsNaming) {
    TempFolder temp;
    ::setenv("HOME", temp.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (temp / "config").c_str(), 1);
    std::filesystem::create_directories(temp / "config");
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"", temp / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", temp / "Bilder"},
        {"# comment\nXDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", temp / "Pictures"},
        {"XDG_PICTURES_DIR=\"relative\"\n", temp / "Pictures"},
    };
    for (const auto& [dirs, expected] : cases) {
        // The file is rewritten for each case within one process, so pictures() has to read it
        // afresh on each call.
        temp.write("config/user-dirs.dirs", dirs);
        EXPECT_EQ(UserFolders::pictures(), expected) << dirs;
    }
    ::setenv("XDG_DATA_HOME", (temp / "data").c_str(), 1);
    EXPECT_EQ(UserFolders::gameData(), temp / "data/ovandrel");
    ::unsetenv("XDG_DATA_HOME");
    // Without XDG_DATA_HOME the path is built from HOME, which still points into the temporary
    // folder.
    EXPECT_EQ(UserFolders::gameData(), temp / ".local/share/ovandrel");
}

}  // namespace
}  // namespace ovandrel
