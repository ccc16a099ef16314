/*
 * Checks how BuildSettings loads, refuses, overrides and installs its settings. The SettingsFiles
 * fixture writes small JSON files into a folder of its own, many of them made by shippedWith()
 * from the shipped file with a single member changed. As the rest of such a file stays as shipped,
 * the error can be traced to that member. Refusals must come as a SettingsError that names both
 * the file and the fault.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "base/Json.h"

namespace ovandrel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

std::string shippedText() {
    std::ifstream in(BuildSettings::defaultFile());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsFiles : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::path file = folder_ / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is returned. A file of the same name is overwritten.
        std::ofstream(file) << text;
        return file;
    }

    // The shipped settings with one member replaced, or removed when `value` is null.
    std::string shippedWith(std::string_view group, std::string_view key, Json value) {
        Json root = Json::parse(shippedText());
        // The change is made through target but root is what gets dumped, so this relies on target
        // sharing its data with root. An empty group means the member stands at the top level.
        Json target = group.empty() ? root : root[group];
        if (value.isNull()) {
            target.remove(key);
        } else {
            target.set(key, value);
        }
        return root.dump();
    }

    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The folder is named after the running test, so tests of this fixture do not share files. The
    // name can be read here because gtest builds the fixture while its test is the current one.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("settings-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(SettingsFiles, ShippedFileHoldsUsableValues) {
    const BuildSettings settings = BuildSettings::load(BuildSettings::defaultFile());
    EXPECT_EQ(settings.gameID.size(), 32u);
    // Sizes are taken after decoding, as the keys are stored as base64: 32 bytes are 44 characters
    // in the file.
    EXPECT_EQ(Base64::decode(settings.fixedKey)->size(), 32u);
    EXPECT_EQ(Base64::decode(settings.rsaModulus)->size(), 256u);
    EXPECT_EQ(settings.legacySave.ivText.size(), 16u);
    EXPECT_EQ(settings.server.port, 443);
    EXPECT_EQ(settings.web.publicKeyPage, "/api/pkey.php");
    EXPECT_EQ(settings.web.cloudSavePage, "/cloudSave2.php");
    // The private half of the key must not ship. The first check searches the whole text for the
    // word, the second looks for the member at the top level.
    EXPECT_THAT(shippedText(), ::testing::Not(HasSubstr("PRIVATE")));
    EXPECT_FALSE(Json::parse(shippedText()).contains("rsaPrivateExponent"));
}

TEST_F(SettingsFiles, NamesTheFileAndTheFault) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // Each row breaks one rule. The fixedIV text is valid base64 but decodes to 16 bytes, not 32;
    // the gameID has 32 characters but in upper case; port 0 is a number out of range, while "443"
    // is a text and fails on its type. The passScale row expects a fault about a product of two
    // members, not about one alone.
    const Case cases[] = {
        {"{\"gameID\": ", "parse error"},
        {"[1, 2]", "must hold a JSON object"},
        {shippedWith("", "fixedKey", nullptr), "\"fixedKey\" is missing"},
        {shippedWith("", "fixedIV", Base64::encode("sixteen bytes...")), "\"fixedIV\" must be base64 of 32 bytes"},
        {shippedWith("", "rsaModulus", "not base64!"), "\"rsaModulus\" must be base64 of 256 bytes"},
        {shippedWith("", "gameID", "41B0D071965236FEE307350CF3775DD3"), "\"gameID\" must be 32 lower-case"},
        {shippedWith("", "saltBase", 12), "\"saltBase\" must be a text"},
        {shippedWith("server", "port", 0), "\"server.port\" must be a whole number"},
        {shippedWith("server", "port", "443"), "\"server.port\" must be a number"},
        {shippedWith("server", "host", nullptr), "\"server.host\" is missing"},
        {shippedWith("web", "gameBase", "file:///etc"), "\"web.gameBase\" must begin with http"},
        {shippedWith("legacySave", "passScale", 1e12), "\"legacySave.passNumber\" times passScale"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = write("settings.json", c.text);
        try {
            BuildSettings::load(file);
            // Reached only when load() accepts a broken file; the loop then goes on to the
            // remaining rows.
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(c.fault)));
        }
    }
    EXPECT_THAT([&] { BuildSettings::load(folder_ / "absent.json"); },
                ::testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr("absent.json"), HasSubstr("cannot be read"))));
}

// Overrides merge member by member: naming server.port leaves server.host as the base file has it,
// and ads.iosKey stays while ads.androidKey changes.
TEST_F(SettingsFiles, OverridesReplaceWhatTheyName) {
    const std::filesystem::path base = write("settings.json", shippedText());
    const auto overrides = write("mine.json", R"({"server":{"port":8443},"ads":{"androidKey":""}})");
    const BuildSettings settings = BuildSettings::load(base, overrides);
    EXPECT_EQ(settings.server.port, 8443);
    EXPECT_EQ(settings.server.host, "localhost");
    EXPECT_EQ(settings.ads.androidKey, "");
    EXPECT_EQ(settings.ads.iosKey, BuildSettings::load(base).ads.iosKey);

    const auto broken = write("broken.json", R"({"server":{"port":"x"}})");
    // The base file is good here, so the message must blame the file of overrides.
    EXPECT_THAT([&] { BuildSettings::load(base, broken); },
                ::testing::ThrowsMessage<SettingsError>(AllOf(HasSubstr("broken.json"), HasSubstr("server.port"))));
}

TEST_F(SettingsFiles, InstalledSettingsAreThoseInUse) {
    // Holds only while nothing else has been installed in this process, so it comes before
    // install().
    EXPECT_EQ(BuildSettings::current().gameID, BuildSettings::load(BuildSettings::defaultFile()).gameID);
    // Taken before install() on purpose: the last check reads the old host through it, so
    // install() must neither change nor free the settings handed out earlier.
    const BuildSettings& before = BuildSettings::current();
    BuildSettings mine = BuildSettings::current();
    mine.server.host = "farm.example";
    BuildSettings::install(mine);
    EXPECT_EQ(BuildSettings::current().server.host, "farm.example");
    EXPECT_EQ(before.server.host, "localhost") << "a reference taken earlier stays valid";
}

}  // namespace
}  // namespace ovandrel
