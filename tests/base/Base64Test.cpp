/*
 * Checks Base64 both ways on known pairs, then which texts decode skips over and which it refuses.
 */
#include <gtest/gtest.h>

#include "base/Base64.h"

namespace ovandrel {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The last row needs its length of 5, since its first byte is zero and would end a C string.
    // Its text holds both + and /.
    const Case cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xFF\xFE\x3E\x3F", 5), "AP/+Pj8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, SkipsBlanksAndRefusesTheRest) {
    EXPECT_EQ(Base64::decode("Zm9v\nYg==\n"), "foob");
    EXPECT_EQ(Base64::decode(" Zm 8= \r\n"), "fo");
    // Among these are missing, surplus and misplaced padding, and the - and _ of the URL alphabet.
    for (const char* bad : {"Zm9", "Zm9v=", "Zg=a", "Z===", "Zg==Zg==", "Zm-v", "Zm_v", "Zm9v\x80", "===="}) {
        EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace ovandrel
