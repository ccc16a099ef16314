/*
 * Checks text lookup, dialogue lines, time formats and the labels that show translated text.
 * Language keeps one table of texts, which loading or setLanguage replaces and appendLanguage
 * extends. Dialogue is separate: its line is picked by the language in SettingData at the time of
 * the call, not by the loaded table. A label takes its text on a broadcast, when its object is
 * activated, or when its key is changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResourceFolder.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "state/Language.h"
#include "state/LocalizedLabel.h"
#include "state/SettingData.h"
#include "ui/Label.h"

namespace ovandrel::TextLocalization {
namespace {

using SystemSettings::SettingData;

class LanguageTest : public EngineFixture {
protected:
    // The tables are uneven on purpose: "old" and "blank" exist in English alone, and B039-A has
    // no Japanese line, which gives the fallbacks something to act on.
    LanguageTest() {
        resources.table("Text/en", R"j({"yes":"Yes","no":"No","old":" (old)","blank":""})j");
        resources.table("Text/jp", R"({"yes":"はい","no":"いいえ"})");
        resources.table("Text/dialog", R"({
            "B001":{"en":"Hello","jp":"こんにちは"},
            "A059":{"en":"NN has NN sheep, PP","jp":"NN"},
            "B039-A":{"en":"Alex here"}})");
    }

    testing::ResourceFolder resources;
};

TEST_F(LanguageTest, ShowsAMissingKeyAsItselfBeforeAndAfterATableIsLoaded) {
    EXPECT_EQ(Language::text("yes"), "yes");
    // A list of keys is looked up key by key and joined without a separator, so one missing key
    // shows as itself beside a translated one.
    EXPECT_EQ(Language::text({"AA01001", "old"}), "AA01001old");

    Language::loadFromResources("Text/en");
    EXPECT_EQ(Language::text("yes"), "Yes");
    EXPECT_EQ(Language::text("Yes"), "Yes") << "keys match by case";
    EXPECT_EQ(Language::text("blank"), "") << "an empty text is not a missing one";
    EXPECT_EQ(Language::text({"AA01001", "old"}), "AA01001 (old)");
    EXPECT_EQ(Language::text({"nope", "gone"}), "nopegone");
}

TEST_F(LanguageTest, ASupplementReplacesInPlaceAndKeepsWhatItLacks) {
    Language::loadFromResources("Text/en");
    Language::appendLanguage(R"({"no":"Nope","evnt":"xmas"})");
    EXPECT_EQ(Language::text("no"), "Nope");
    EXPECT_EQ(Language::text("yes"), "Yes");
    EXPECT_EQ(Language::text("evnt"), "xmas");

    // Neither an empty text nor a JSON array is a table, and both must leave the current texts
    // alone.
    Language::appendLanguage("");
    Language::appendLanguage(R"(["no"])");
    EXPECT_EQ(Language::text("no"), "Nope");
}

TEST_F(LanguageTest, ALanguageReplacesTheWholeTable) {
    Language::loadFromResources("Text/en");
    Language::setLanguage(R"({"yes":"はい"})");
    EXPECT_EQ(Language::text("yes"), "はい");
    // "no" came from the English table, which is gone as a whole, so the key itself is shown.
    EXPECT_EQ(Language::text("no"), "no");
}

TEST_F(LanguageTest, DialogueFollowsTheSettingsLanguageAtEachCall) {
    SettingData::instance().language = "en";
    bool called = false;
    const Dialog hello = Language::dialog("B001", [&](bool) { called = true; });
    // Each dialogue text starts with the colour tag "[000000]", also when the id stands in for a
    // missing line.
    EXPECT_EQ(hello.content, "[000000]Hello");
    hello.callback(true);
    EXPECT_TRUE(called);

    // No table is loaded after this change; the next call must pick it up by itself.
    SettingData::instance().language = "jp";
    EXPECT_EQ(Language::dialog("B001", nullptr).content, "[000000]こんにちは");
    EXPECT_EQ(Language::dialog("B039-A", nullptr).content, "[000000]B039-A") << "no Japanese line";
    EXPECT_EQ(Language::dialog("Z999", nullptr).content, "[000000]Z999");
    EXPECT_FALSE(Language::dialog("B001", nullptr).callback);
}

TEST_F(LanguageTest, DialogueReplacesEveryNNThenEveryPP) {
    // With one argument both NN are replaced and PP stays as it is.
    EXPECT_EQ(Language::dialog("A059", "Bo", nullptr).content, "[000000]Bo has Bo sheep, PP");
    // The order shows in the result: NN first gives "Bo PP has Bo PP sheep, PP", and then each PP
    // becomes "Ann", including those that the name brought in.
    EXPECT_EQ(Language::dialog("A059", "Bo PP", "Ann", nullptr).content, "[000000]Bo Ann has Bo Ann sheep, Ann");
}

TEST(LanguageTimes, CountdownsAndDurations) {
    // The rows sit at the borders of the units. 60 is still "60 sec" and minutes start at 61;
    // 86400 is "24 hr" and days start at 90000. At most two units are shown, so 3661 loses its
    // last second, and a second unit of zero is left out, as in "2 min".
    const struct {
        int seconds;
        const char* timer;
        const char* duration;
    } table[] = {
        {0, "00:00:00", "0 sec"},
        {60, "00:01:00", "60 sec"},
        {61, "00:01:01", "1 min 1 sec"},
        {120, "00:02:00", "2 min"},
        {3600, "01:00:00", "1 hr"},
        {3661, "01:01:01", "1 hr 1 min"},
        {5400, "01:30:00", "1 hr 30 min"},
        {86400, "24:00:00", "24 hr"},
        {88200, "24:30:00", "24 hr 30 min"},
        {89999, "24:59:59", "24 hr 59 min"},
        {90000, "25:00:00", "1 day 1 hr"},
        {172800, "48:00:00", "2 day"},
        {360000, "100:00:00", "4 day 4 hr"},
        {-1, "00:00:-1", "-1 sec"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Language::timer(row.seconds), row.timer) << row.seconds;
        EXPECT_EQ(Language::duration(row.seconds), row.duration) << row.seconds;
    }
    // The seconds are padded to two digits and the minutes are not: 65 is 1 minute and 5 seconds.
    EXPECT_EQ(Language::shortTimer(65), "1 : 05");
    EXPECT_EQ(Language::shortTimer(600), "10 : 00");
}

TEST_F(LanguageTest, DurationsStayInEnglishWhateverTheTableHolds) {
    // Offers translated forms for the spans, so a duration that looked into the table would no
    // longer read in English.
    resources.table("Text/jp", R"({"spanSec":"NN秒","spanMin":"NN分","spanMinSec":"NN分PP秒","spanHr":"NN時間",
        "spanHrMin":"NN時間PP分","spanDay":"NN日","spanDayHr":"NN日PP時間","sec":"秒","min":"分"})");
    Language::loadFromResources("Text/jp");
    const struct {
        int seconds;
        const char* duration;
    } table[] = {
        {45, "45 sec"},        {61, "1 min 1 sec"},   {120, "2 min"},    {3600, "1 hr"},
        {5400, "1 hr 30 min"}, {90000, "1 day 1 hr"}, {172800, "2 day"},
    };
    for (const auto& row : table) EXPECT_EQ(Language::duration(row.seconds), row.duration) << row.seconds;
}

TEST_F(LanguageTest, LabelsFollowTheBroadcastAndAreCurrentWhenShownAgain) {
    Language::loadFromResources("Text/en");
    GameObject& panel = GameObject::create("panel");
    GameObject& shown = GameObject::create("shown", panel.transform());
    Label& shownLabel = shown.addComponent<Label>();
    shown.addComponent<LocalizedLabel>("yes");
    GameObject& hidden = GameObject::create("hidden", panel.transform());
    Label& hiddenLabel = hidden.addComponent<Label>();
    hidden.addComponent<LocalizedLabel>("no");
    frame();
    EXPECT_EQ(shownLabel.text(), "Yes");
    EXPECT_EQ(hiddenLabel.text(), "No");

    // An inactive object is not reached by the broadcast, so its label keeps the old text until it
    // is activated.
    hidden.setActive(false);
    Language::loadFromResources("Text/jp");
    panel.broadcast(&LocalizedLabel::UpdateLocalized);
    EXPECT_EQ(shownLabel.text(), "はい");
    EXPECT_EQ(hiddenLabel.text(), "No") << "missed the broadcast";
    hidden.setActive(true);
    EXPECT_EQ(hiddenLabel.text(), "いいえ");

    // The label changes within the call, with no frame and no broadcast in between.
    shown.getComponent<LocalizedLabel>()->changeText("no");
    EXPECT_EQ(shownLabel.text(), "いいえ");
}

}  // namespace
}  // namespace ovandrel::TextLocalization
