// Checks the packaged text tables against each other and against the game's own tables: a key missing in one
// language shows on screen as the bare key, and a placeholder or colour tag lost in translation shows as garbage.
// The tables are read with the JSON library directly, so this test needs nothing of the game but its files.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// These codes are both the file names under Text/ and the member names of a dialogue line. "en"
// has to stay first: the dialogue test reads the English line while it checks the other languages
// and relies on having checked it before.
const std::vector<std::string> kLanguages{"en", "jp", "zh-tw"};
// The empty suffix stands for the plain id, so each base id is looked up in four forms, such as
// B020, B020-A, B020-B and B020-C.
const std::vector<std::string> kSuffixes{"", "-A", "-B", "-C"};

// Reads one resource as JSON. EXPECT is used because an ASSERT cannot leave a function that
// returns a value. With a file that does not open, the failure names the path first, and then the
// parser throws on the empty input.
json load(const std::string& relative) {
    std::ifstream in(std::string(OVANDREL_RESOURCES) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    return json::parse(in);
}

// Holds the parsed text tables for all tests of the suite, which only read them through the two
// const accessors.
class TextTables : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are parsed a single time however
    // many tests there are.
    static void SetUpTestSuite() {
        for (const auto& code : kLanguages) tables_[code] = load("Text/" + code + ".json");
        dialog_ = load("Text/dialog.json");
    }

    // Uses at() because it works on the map without inserting: an unknown code throws, where
    // operator[] would quietly add an empty table.
    static const json& table(const std::string& code) { return tables_.at(code); }
    static const json& dialog() { return dialog_; }

private:
    // GoogleTest makes a new fixture object for each test, so the tables have to be static to be
    // shared. The inline keyword lets them be defined here in the class.
    static inline std::map<std::string, json> tables_;
    static inline json dialog_;
};

// "NN" and "PP" are replaced by the callers' arguments, "{0}" style slots by formatting; colour tags such as
// "[FF0000]" and "[-]" are drawn by the label. All must survive translation unchanged in number.
std::multiset<std::string> markers(const std::string& text) {
    // Static, so the pattern is compiled on the first call and not for each text. A colour tag
    // needs exactly six hexadecimal digits between the brackets, so "[FF0000]" counts and "[1]"
    // does not.
    static const std::regex pattern(R"(\{\d+\}|NN|PP|\[[0-9A-Fa-f]{6}\]|\[-\])");
    // A multiset drops the order and keeps the number. "[FF0000]NN[-] has {0}" and "{0}:
    // [FF0000]NN[-]" therefore match, as word order may change in translation, but a text with NN
    // once does not match one with it twice.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST_F(TextTables, EveryLanguageHasTheSameKeysAndEveryTextIsAString) {
    // Gathers the keys of all languages before comparing. Checking each table against this union
    // also finds a key that English lacks, which a walk over the English table would miss.
    std::set<std::string> all;
    for (const auto& code : kLanguages) {
        // Stops the test here, since the loop below is meant for keys with texts and an array
        // would have none.
        ASSERT_TRUE(table(code).is_object()) << code;
        for (const auto& [key, text] : table(code).items()) {
            EXPECT_TRUE(text.is_string()) << code << " " << key;
            all.insert(key);
        }
    }
    for (const auto& code : kLanguages)
        for (const auto& key : all) {
            // EXPECT lets the loops go on, so one run lists all the gaps with their key and
            // language.
            EXPECT_TRUE(table(code).contains(key)) << "\"" << key << "\" is missing in " << code;
        }
}

TEST_F(TextTables, PlaceholdersAndColourTagsMatchAcrossLanguages) {
    // Walking the English keys is enough here, because a key that exists in another language alone
    // already fails the test of equal keys.
    for (const auto& [key, english] : table("en").items()) {
        for (const auto& code : kLanguages) {
            const json& other = table(code);
            // A missing key is reported by the test of equal keys. It has to be skipped here,
            // because operator[] on a const JSON object must not be given a key that is absent.
            if (!other.contains(key)) continue;
            EXPECT_EQ(markers(english.get<std::string>()), markers(other[key].get<std::string>()))
                << "\"" << key << "\" in " << code;
        }
    }
}

TEST_F(TextTables, EveryDialogueLineIsWrittenInEveryLanguageWithTheSamePlaceholders) {
    ASSERT_TRUE(dialog().is_object());
    for (const auto& [id, line] : dialog().items()) {
        // The loop below looks up members by language code, so an entry that is not an object ends
        // the test.
        ASSERT_TRUE(line.is_object()) << id;
        for (const auto& code : kLanguages) {
            // An assertion and not an expectation, because the lines below read line[code], which
            // needs the member to be there and to be a string. The check of contains() comes first
            // for the same reason.
            ASSERT_TRUE(line.contains(code) && line[code].is_string()) << id << " lacks " << code;
            EXPECT_FALSE(line[code].get<std::string>().empty()) << id << " " << code;
            // In the first round this compares English with itself, which is harmless; that round
            // has also made sure that line["en"] exists for the later ones.
            EXPECT_EQ(markers(line["en"].get<std::string>()), markers(line[code].get<std::string>()))
                << id << " in " << code;
        }
    }
}

// Ids and keys that get the farm character's suffix must exist in all four forms.
TEST_F(TextTables, CharacterLinesExistForEveryCharacter) {
    std::vector<std::string> dialogIds{"A058"};
    // Runs from B020 to B050 and leaves out B029, B031 and B032, which are not required in four
    // forms. That makes 28 ids. All of them have two digits, so the fixed "B0" needs no further
    // padding.
    for (int n = 20; n <= 50; ++n)
        if (n != 29 && n != 31 && n != 32) dialogIds.push_back("B0" + std::to_string(n));
    for (const char* id : {"B067", "B068", "B069", "B080", "B081"}) dialogIds.emplace_back(id);
    // Adds tut0 to tut9. With A058 and the five ids above, 44 ids are checked in four forms each,
    // 176 lines in all.
    for (int tip = 0; tip <= 9; ++tip) dialogIds.push_back("tut" + std::to_string(tip));
    for (const auto& id : dialogIds)
        for (const auto& suffix : kSuffixes)
            EXPECT_TRUE(dialog().contains(id + suffix)) << "dialogue line " << id + suffix;

    // These are looked up in the text tables and not in the dialogue. The match is by exact
    // spelling, so "hygene" must be written the same way here and in the tables.
    const std::vector<std::string> textKeys{
        "welcomeBack",   "noEvent",       "famine",       "faminePrevented", "savingBroken",
        "rainPrevented", "sunnyBroken",   "hygene",       "hygenePrevented", "cleanerBroken",
        "snow",          "snowPrevented", "wolf",         "wolfPrevented",   "dogBroken",
        "curse",         "foodBroken",    "comeBack3day", "comeBack7day",    "comeBack"};
    // Looking in English alone is enough, since the test of equal keys carries the result over to
    // the other languages. The 20 keys give 80 lookups.
    for (const auto& key : textKeys)
        for (const auto& suffix : kSuffixes) EXPECT_TRUE(table("en").contains(key + suffix)) << "text " << key + suffix;
}

TEST_F(TextTables, LinesAndKeysTheGameNamesAreThere) {
    for (int n = 1; n <= 19; ++n) {
        // Pads to three digits: 9 gives "B009" and 10 gives "B010". These lines are looked up
        // without a suffix.
        const std::string id = (n < 10 ? "B00" : "B0") + std::to_string(n);
        EXPECT_TRUE(dialog().contains(id)) << id;
    }
    for (const char* id : {"A059", "A060", "A061", "A062"}) EXPECT_TRUE(dialog().contains(id)) << id;

    // A plain list of literal keys, extended below by those that follow a pattern. Keys are
    // matched by exact bytes, with their case and spaces, so "No Sheep selected" is a key like the
    // others. A key renamed in the tables has to be renamed here as well, or the check fails.
    std::vector<std::string> keys{"gameName",
                                  "coin",
                                  "credit",
                                  "gem",
                                  "tickC",
                                  "tickR",
                                  "tickG",
                                  "reward",
                                  "collect",
                                  "collected",
                                  "buy",
                                  "useTicket",
                                  "owned",
                                  "apply",
                                  "cancel",
                                  "earn",
                                  "earned",
                                  "getItem",
                                  "getCoin",
                                  "lamb",
                                  "old",
                                  "sick",
                                  "ghost",
                                  "No Sheep selected",
                                  "cannotAfford",
                                  "cannotAffordGem",
                                  "tooManySheep",
                                  "reqNotMet",
                                  "warehouseFull",
                                  "notEnoughMat",
                                  "noMaterial",
                                  "canMake",
                                  "oneOnly",
                                  "cannotDestroy",
                                  "barnFull",
                                  "ranchFull",
                                  "wantNotBreed",
                                  "toBarn",
                                  "toRanch",
                                  "throwBowl",
                                  "buyland",
                                  "gemSpeed",
                                  "confirmBuy",
                                  "confirmBuySheep",
                                  "confirmUpgrade",
                                  "confirmDemolish",
                                  "confirmCancel",
                                  "confirmProduce",
                                  "confirmSellProduct",
                                  "confirmSac",
                                  "confirmSell",
                                  "confirmBreed",
                                  "confirmDoll",
                                  "confirmVaccine",
                                  "confirmCure",
                                  "confirmFastGrowth",
                                  "confirmDel",
                                  "confirmReplay",
                                  "confirmNick",
                                  "confirmLogout",
                                  "confirmLogout2",
                                  "adAsk_Doll",
                                  "adAsk_Vaccine",
                                  "adAsk_Balloon",
                                  "landBought",
                                  "buildComplete",
                                  "breedComplete",
                                  "breedSuccess",
                                  "breedFail",
                                  "produceComplete",
                                  "timeLeft",
                                  "uprice",
                                  "qty",
                                  "sold",
                                  "newMail",
                                  "checkinSalary",
                                  "sender",
                                  "subject",
                                  "date",
                                  "attach",
                                  "deviceErr",
                                  "passErr",
                                  "revenueTtl",
                                  "sheepSold",
                                  "revenueDaily",
                                  "revenueDailyHi",
                                  "sheepBreed",
                                  "sheepRank",
                                  "shareTitle",
                                  "shareCaption",
                                  "inviteTitle",
                                  "playerLvl",
                                  "dailyRevenue",
                                  "sheepUnlocked",
                                  "ldrboard",
                                  "bugreportGreet",
                                  "bugreportAutoReply",
                                  "customerService",
                                  "quitTitle",
                                  "quitMsg",
                                  "quitYes",
                                  "quitNo",
                                  "turnGhost",
                                  "growOld",
                                  "growUp",
                                  "getSick",
                                  "evoleTo",
                                  "dollBroken",
                                  "vaccineBroken",
                                  "rain",
                                  "evnt",
                                  "des",
                                  "coinMission",
                                  "growMission",
                                  "productMission",
                                  "breedMission",
                                  "coin1k",
                                  "coin2k",
                                  "coin3k",
                                  "coin4k",
                                  "coin5k",
                                  "grow5",
                                  "grow20",
                                  "evolve3",
                                  "evolve15",
                                  "sellAny20",
                                  "sellWool10",
                                  "sellMilk10",
                                  "sellYarn5",
                                  "sellCheese5",
                                  "breed1",
                                  "breed3",
                                  "breed5",
                                  "doll",
                                  "vaccine",
                                  "sunny",
                                  "cleaner",
                                  "dog",
                                  "saving",
                                  "food1",
                                  "food2",
                                  "food3",
                                  "food4",
                                  "POT01",
                                  "POT02",
                                  "POT03",
                                  "FENCE02",
                                  "GROUND01",
                                  "CHAR_ALEX",
                                  "CHAR_ED",
                                  "CHAR_CH",
                                  "EXTRA_SHEAR",
                                  "EXTRA_MILK"};
    for (int tree = 1; tree <= 7; ++tree) keys.push_back("TREE0" + std::to_string(tree));
    // Each building needs 12 keys: its name, its description and ten ranks, which makes 132 for
    // the eleven.
    for (int building = 1; building <= 11; ++building) {
        // The building number has two digits and the rank added below has no padding. Building 1
        // at rank 10 is "BD0110", and building 10 at rank 1 is "BD101".
        const std::string type = (building < 10 ? "BD0" : "BD") + std::to_string(building);
        keys.push_back(type);
        keys.push_back(type + "des");
        for (int rank = 1; rank <= 10; ++rank) keys.push_back(type + std::to_string(rank));
    }
    // Six kinds with five grades each give 30 keys, from W001A to M201E.
    for (const char* kind : {"W001", "P101", "W002", "W003", "P102", "M201"})
        for (const char grade : std::string("ABCDE")) keys.push_back(std::string(kind) + grade);
    // The trophies of the local server's catalogue
    for (const char* trophy :
         {"trophyLv5",     "trophyLv10",    "trophyLv20",     "trophyLv30",     "trophySold10",  "trophySold50",
          "trophySold200", "trophyBreeds5", "trophyBreeds15", "trophyBreeds30", "trophyDaily5k", "trophyDaily50k",
          "trophyDraw1",   "trophyDraw2",   "trophyDraw3",    "trophyDraw4",    "trophyDraw5",   "trophyBreed1",
          "trophyBreed20", "trophyWool",    "trophyMilk",     "trophyYarn",     "trophyCloth",   "trophyCheese"}) {
        keys.emplace_back(trophy);
    }

    // The lookup is in the English table, and the test of equal keys extends it to the others.
    // Each missing key is reported on its own, in quotes so that a stray space can be seen.
    for (const auto& key : keys) EXPECT_TRUE(table("en").contains(key)) << "\"" << key << "\"";
}

TEST_F(TextTables, EveryBreedAndFeedHasAName) {
    // Read here and not in the suite's set-up, because no other test needs the two configuration
    // tables.
    const json sheep = load("Config/sheepCfg.json");
    const json feed = load("Config/feedCfg.json");
    // An empty table would let the loops below pass without checking anything.
    ASSERT_FALSE(sheep.empty());
    ASSERT_FALSE(feed.empty());
    for (const auto& code : kLanguages) {
        // The id of a breed is itself the key of its name in the text tables, and the same holds
        // for feed.
        for (const auto& [breed, row] : sheep.items()) {
            EXPECT_TRUE(table(code).contains(breed)) << "breed " << breed << " in " << code;
            // Gives an empty text when the row has no "evolve" member, so a breed that does not
            // evolve needs no special case. A member that is there but is not a string makes
            // value() throw.
            const std::string evolve = row.value("evolve", "");
            if (!evolve.empty()) {
                // The breed it evolves into is looked up by name only; whether that breed has a
                // row of its own in the sheep table is not checked here.
                EXPECT_TRUE(table(code).contains(evolve)) << "breed " << evolve << " in " << code;
            }
        }
        for (const auto& [id, row] : feed.items())
            EXPECT_TRUE(table(code).contains(id)) << "feed " << id << " in " << code;
    }
}

}  // namespace
