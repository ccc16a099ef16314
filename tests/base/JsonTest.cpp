/*
 * Exercises Json as a parser, a writer and a tree of shared nodes. Reading is lenient: a missing
 * member or an unsuited kind yields zero, an empty string or an empty optional, and the tree is
 * left as it was. Parsing and changing are strict: text that is broken or nested too deeply is
 * refused with a reason, and writes to the wrong kind throw JsonError. Copying a Json copies a
 * handle to the same node, so a change through one handle shows in the others until clone() makes
 * a separate tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"

namespace ovandrel {
namespace {

TEST(Json, WritesCompactlyInMemberOrder) {
    const std::string text = R"({"zeta":1,"alpha":[true,false,null,-2.5,"x"],"mid":{"b":{},"a":[]}})";
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_EQ(Json::parse(" { \"a\" : [ 1 , 2 ] } ").dump(), R"({"a":[1,2]})");
}

TEST(Json, EveryStringDecodesToWhatWasAdded) {
    struct Case {
        std::string value;
        std::string written;
    };
    // The nul case passes its length, 9, because a std::string built from the bare literal would
    // end at the embedded zero byte.
    const Case cases[] = {
        {"a\"b", R"("a\"b")"},
        {"ends in a backslash\\", R"("ends in a backslash\\")"},
        {"\\\"", R"("\\\"")"},
        {"line\nfeed\r\t\b\f", R"("line\nfeed\r\t\b\f")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"prés 羊 🐑", "\"prés 羊 🐑\""},
        {"slash/", R"("slash/")"},
    };
    for (const Case& c : cases) {
        const std::string written = Json(c.value).dump();
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(Json::parse(written).asString(), c.value) << written;
        const std::string member = Json::object().set(c.value, c.value).dump();
        EXPECT_EQ(Json::parse(member).getKeyAt(0), c.value) << member;
    }
}

TEST(Json, IllFormedUtf8IsReplacedWhenWritten) {
    // In turn: a byte that never occurs in UTF-8, a sequence cut short, an overlong slash, a
    // surrogate (U+D800) and a code point above U+10FFFF. What is written has to parse again, with
    // U+FFFD (EF BF BD) standing in for the bad bytes.
    const char* cases[] = {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const char* bad : cases) {
        const std::string written = Json(bad).dump();
        EXPECT_TRUE(Json::tryParse(written)) << written;
        EXPECT_NE(written.find("\xEF\xBF\xBD"), std::string::npos) << written;
    }
}

TEST(Json, RefusesBrokenTextWithAReason) {
    // The raw 0xFF byte is refused here although the writer would replace it, and the 100,000 open
    // brackets have to end in an error rather than exhaust the stack.
    const std::string cases[] = {"",         "{",   "[1,]",    R"({"a":1}x)",           R"({"a" 1})",
                                 "\"\xFF\"", "nul", "{'a':1}", std::string(100000, '[')};
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(Json::tryParse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty()) << text.substr(0, 20);
        EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
        EXPECT_THROW(Json::parse(text), JsonError);
    }
}

TEST(Json, LimitsNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::tryParse(nested(Json::kMaxDepth)));
    std::string error;
    EXPECT_FALSE(Json::tryParse(nested(Json::kMaxDepth + 1), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;

    Json loop = Json::object();
    // Stores a handle to the object inside itself, so dump() and clone() meet an endless tree and
    // have to throw. Removing the member afterwards breaks the cycle.
    loop.set("self", loop);
    EXPECT_THROW(loop.dump(), JsonError);
    EXPECT_THROW(loop.clone(), JsonError);
    loop.remove("self");
}

TEST(Json, ReadsLeniently) {
    const Json reply = Json::parse(
        R"({"n":42,"r":12.9,"neg":-3.7,"t":"17","blank":" -7 ","plus":"+3","frac":"1.5","word":"abc","big":"99999999999",
            "real":"2.5","yes":true,"empty":"","obj":{},"list":[5,"6"]})");
    struct Case {
        const char* key;
        int asInt;
        double asDouble;
    };
    // Reals are cut towards zero, so -3.7 gives -3. Text counts as an integer when, apart from a
    // sign and blanks around it, the whole of it is one that fits: "1.5" gives 0 as int yet 1.5 as
    // double, and "99999999999" gives 0 as int but survives asInt64().
    const Case cases[] = {
        {"n", 42, 42},    {"r", 12, 12.9},   {"neg", -3, -3.7},
        {"t", 17, 17},    {"blank", -7, -7}, {"plus", 3, 3},
        {"frac", 0, 1.5}, {"word", 0, 0},    {"big", 0, 99999999999.0},
        {"real", 0, 2.5}, {"yes", 1, 1},     {"empty", 0, 0},
        {"obj", 0, 0},    {"missing", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reply[c.key].asInt(), c.asInt) << c.key;
        EXPECT_DOUBLE_EQ(reply[c.key].asDouble(), c.asDouble) << c.key;
    }
    EXPECT_EQ(reply["big"].asInt64(), 99999999999);
    EXPECT_EQ(reply["list"][1].asInt(), 6);
    EXPECT_EQ(reply["list"][2].asInt(), 0);
    EXPECT_EQ(reply["list"][-1].asInt(), 0);
    EXPECT_EQ(reply["list"][std::size_t{0}].asInt(), 5);
    EXPECT_EQ(reply["list"][1L].asInt(), 6);
    EXPECT_EQ(reply["n"]["deeper"][3].asString(), "");

    EXPECT_EQ(reply["t"].asString(), "17");
    EXPECT_EQ(reply["n"].asString(), "42");
    EXPECT_EQ(reply["missing"].optString(), std::nullopt);
    EXPECT_EQ(reply["obj"].optString(), std::nullopt);
    // An empty string is a value and so differs from a missing member, which gives std::nullopt.
    EXPECT_EQ(reply["empty"].optString(), "");
    EXPECT_TRUE(reply["yes"].asBool());
    EXPECT_TRUE(Json("TRUE").asBool());
    EXPECT_FALSE(reply["word"].asBool());

    EXPECT_EQ(reply.size(), 14u) << "reading a missing member must not add it";
    EXPECT_FALSE(reply.contains("missing"));
}

TEST(Json, WritesNumbersSoTheyReadBack) {
    // Written with the digits a float needs; widened to double first, it would come out as
    // 0.10000000149011612.
    EXPECT_EQ(Json(0.1f).dump(), "0.1");
    EXPECT_EQ(Json(2.0).dump(), "2.0");
    EXPECT_EQ(Json(-12480).dump(), "-12480");
    EXPECT_EQ(Json(1e300 * 1e300).dump(), "null");
    // 2^64 - 1 does not fit a signed 64-bit integer, so it is kept as a real.
    EXPECT_EQ(Json::parse("18446744073709551615").type(), JsonType::real);
    const double awkward = 0.1 + 0.2;
    EXPECT_EQ(Json::parse(Json(awkward).dump()).asDouble(), awkward);
}

TEST(Json, MembersKeepTheirPlace) {
    Json table = Json::parse(R"({"A":{"star":1},"B":{"star":3},"C":{"star":1}})");
    EXPECT_EQ(table.getKeyAt(0), "A");
    table.set("A", Json::object().set("star", 2));
    EXPECT_EQ(table.getKeyAt(0), "A");
    EXPECT_EQ(table["A"]["star"].asInt(), 2);

    EXPECT_TRUE(table.remove("A"));
    EXPECT_FALSE(table.remove("A"));
    table.set("D", 4);
    EXPECT_EQ(table.dump(), R"({"B":{"star":3},"C":{"star":1},"D":4})");
    // C and D are looked up again after the removal because the members behind A have moved up one
    // place.
    EXPECT_EQ(table["C"]["star"].asInt(), 1);
    EXPECT_EQ(table["D"].asInt(), 4);

    EXPECT_EQ(Json::parse(R"({"k":1,"k":2})").dump(), R"({"k":2})");
    EXPECT_THROW(table.getKeyAt(3), JsonError);
    EXPECT_THROW(Json::array().getKeyAt(0), JsonError);
}

TEST(Json, AppendParseMergesOrRefusesWhole) {
    Json text = Json::parse(R"({"hello":"Hi","bye":{"a":1}})");
    // The merge is one level deep: bye becomes {"b":2} and loses its a, while hello changes in
    // place and new goes to the end.
    ASSERT_TRUE(text.AppendParse(R"({"hello":"Hey","new":"!","bye":{"b":2}})"));
    EXPECT_EQ(text.dump(), R"({"hello":"Hey","bye":{"b":2},"new":"!"})");

    for (const char* refused : {"", "[1,2]", "\"x\"", "{\"broken\":", "null"}) {
        EXPECT_FALSE(text.AppendParse(refused)) << refused;
        EXPECT_EQ(text.dump(), R"({"hello":"Hey","bye":{"b":2},"new":"!"})");
    }
    Json list = Json::array();
    EXPECT_FALSE(list.AppendParse(R"({"a":1})"));
}

TEST(Json, HandlesShareNodesUntilCloned) {
    Json cache = Json::parse(R"({"pet":[{"petID":"7","status":"0"}],"item":{"food1":3}})");
    Json pets = cache["pet"];
    pets[0].set("status", 1);
    cache["item"].set("food2", 1).remove("food1");
    EXPECT_EQ(cache.dump(), R"({"pet":[{"petID":"7","status":1}],"item":{"food2":1}})");

    Json copy = cache.clone();
    copy["pet"][0].set("status", 2);
    copy["pet"].push(Json::object());
    EXPECT_EQ(cache["pet"][0]["status"].asInt(), 1);
    EXPECT_EQ(cache["pet"].size(), 1u);
    EXPECT_EQ(copy["pet"].size(), 2u);

    // A new reply puts new nodes in place; a handle kept from before still holds the old data.
    cache.set("pet", Json::array());
    EXPECT_EQ(pets.size(), 1u);
    EXPECT_EQ(cache["pet"].size(), 0u);
}

TEST(Json, ComparesDeeply) {
    EXPECT_EQ(Json::parse(R"({"a":[1,2.0,"x"]})"), Json::parse(R"({"a":[1.0,2,"x"]})"));
    // Member order counts in a comparison, whereas 1 and 1.0 are equal.
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"b":2,"a":1})"));
    EXPECT_NE(Json("1"), Json(1));
    EXPECT_EQ(Json(), Json::parse("null"));
}

TEST(Json, RefusesWritesToTheWrongKind) {
    Json text("x");
    EXPECT_THROW(text.set("a", 1), JsonError);
    EXPECT_THROW(text.push(1), JsonError);
    // setAt() replaces and does not grow the array: with one element, index 0 is the sole valid
    // one.
    EXPECT_THROW(Json::array({1}).setAt(1, 2), JsonError);
    EXPECT_EQ(Json::array({1, "two"}).setAt(0, 3).dump(), R"([3,"two"])");
}

}  // namespace
}  // namespace ovandrel
