/*
 * Checks the name tables of SheepFunction and the way a name is picked from them. names() chooses
 * a table by sex and language, and RandomName() draws one entry from that table. The three tables
 * of one sex are parallel, so an index stands for the same name in each script, and every entry
 * ends in the sign of its sex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Random.h"
#include "farm/SheepFunction.h"

namespace ovandrel {
namespace {

bool endsWith(const std::string& text, std::string_view end) {
    // The length is compared first because the subtraction is unsigned: for a text shorter than
    // the ending it would wrap round, and compare() would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SheepFunction, TablesAreParallelAndEveryEntryCarriesItsSign) {
    struct Case {
        // The tables are held by reference, so no case copies one.
        const std::vector<std::string>& table;
        std::size_t count;
        std::string_view sign;
    };
    const Case cases[] = {
        {SheepFunction::maleName(), 162, SheepFunction::maleSign},
        {SheepFunction::maleNameEn(), 162, SheepFunction::maleSign},
        {SheepFunction::maleNameJp(), 162, SheepFunction::maleSign},
        {SheepFunction::femaleName(), 148, SheepFunction::femaleSign},
        {SheepFunction::femaleNameEn(), 148, SheepFunction::femaleSign},
        {SheepFunction::femaleNameJp(), 148, SheepFunction::femaleSign},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.table.size(), c.count);
        for (const auto& entry : c.table) {
            EXPECT_TRUE(endsWith(entry, c.sign)) << entry;
            // Sizes are in bytes, which is enough to tell a bare sign from a sign with a name
            // before it.
            EXPECT_GT(entry.size(), c.sign.size()) << "a sign without a name";
        }
    }
}

TEST(SheepFunction, OneIndexIsOneNameInEachScript) {
    struct Row {
        const std::vector<std::string>& zh;
        const std::vector<std::string>& en;
        const std::vector<std::string>& jp;
        std::size_t index;
        const char* expectZh;
        const char* expectEn;
        const char* expectJp;
    };
    // The rows take entries near the start and the last of each sex: 161 of 162 male names and 147
    // of 148 female ones. An entry added or lost in just one script would shift its later names
    // and show up here.
    const Row rows[] = {
        {SheepFunction::maleName(), SheepFunction::maleNameEn(), SheepFunction::maleNameJp(), 0, "亞道夫[1030FF]♂[-]",
         "Adolf[1030FF]♂[-]", "アドフ[1030FF]♂[-]"},
        {SheepFunction::maleName(), SheepFunction::maleNameEn(), SheepFunction::maleNameJp(), 2, "安士姆[1030FF]♂[-]",
         "Anselm[1030FF]♂[-]", "アスム[1030FF]♂[-]"},
        {SheepFunction::maleName(), SheepFunction::maleNameEn(), SheepFunction::maleNameJp(), 161, "威利斯[1030FF]♂[-]",
         "Willis[1030FF]♂[-]", "ウィリス[1030FF]♂[-]"},
        {SheepFunction::femaleName(), SheepFunction::femaleNameEn(), SheepFunction::femaleNameJp(), 1,
         "安妮塔[FF1493]♀[-]", "Anita[FF1493]♀[-]", "アンニタ[FF1493]♀[-]"},
        {SheepFunction::femaleName(), SheepFunction::femaleNameEn(), SheepFunction::femaleNameJp(), 147,
         "伊馮娜[FF1493]♀[-]", "Yvonne[FF1493]♀[-]", "イヴォンヌ[FF1493]♀[-]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.zh.at(row.index), row.expectZh);
        EXPECT_EQ(row.en.at(row.index), row.expectEn);
        EXPECT_EQ(row.jp.at(row.index), row.expectJp);
    }
    // Two English names occur twice, so an English name does not lead back to a single index.
    EXPECT_EQ(SheepFunction::maleNameEn()[147], SheepFunction::maleNameEn()[153]);
    EXPECT_EQ(SheepFunction::femaleNameEn()[102], SheepFunction::femaleNameEn()[109]);
}

// Addresses are compared, not contents, so names() must return the table itself and not a copy.
// Only 1 means male; 0, 2 and -1 all give female names. An unknown language gets the same table as
// zh-tw.
TEST(SheepFunction, LanguageAndSexChooseTheTable) {
    EXPECT_EQ(&SheepFunction::names(1, "en"), &SheepFunction::maleNameEn());
    EXPECT_EQ(&SheepFunction::names(1, "jp"), &SheepFunction::maleNameJp());
    EXPECT_EQ(&SheepFunction::names(1, "zh-tw"), &SheepFunction::maleName());
    EXPECT_EQ(&SheepFunction::names(1, "fr"), &SheepFunction::maleName());
    for (int gender : {0, 2, -1}) {
        EXPECT_EQ(&SheepFunction::names(gender, "en"), &SheepFunction::femaleNameEn()) << gender;
        EXPECT_EQ(&SheepFunction::names(gender, "xx"), &SheepFunction::femaleName()) << gender;
    }
}

TEST(SheepFunction, RandomNameReachesBothEndsOfTheTable) {
    Random random(7);
    // A draw of exactly 1.0 has to land on the last entry, index 161; plain scaling by 162 would
    // point one past the end.
    random.script({0.0f, 1.0f});
    EXPECT_EQ(SheepFunction::RandomName(1, "en", random), "Adolf[1030FF]♂[-]");
    EXPECT_EQ(SheepFunction::RandomName(1, "en", random), "Willis[1030FF]♂[-]");

    const auto& table = SheepFunction::femaleNameJp();
    // The two scripted values are used up by now, so these draws come from the seeded generator.
    // Each result must be an entry of the Japanese female table.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string name = SheepFunction::RandomName(0, "jp", random);
        EXPECT_NE(std::find(table.begin(), table.end(), name), table.end()) << name;
    }
}

}  // namespace
}  // namespace ovandrel
