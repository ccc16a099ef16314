/*
 * Checks how TcpForm builds its JSON envelope and turns it into the line that is sent. AddField
 * appends members in call order and escapes text, and FinalizeD enciphers the envelope, puts the
 * key index in front when one is set, and ends the line with a line feed.
 */
#include <gtest/gtest.h>

#include "security/NodeEncrypt.h"
#include "server/TcpForm.h"
#include "server/TcpNetwork.h"

namespace ovandrel {
namespace {

using MorvaneConnection::TcpForm;
using MorvaneConnection::TcpNetwork;

TEST(TcpFormTest, EveryTextValueArrivesAsValidJsonThatReadsBackAsAdded) {
    const std::string values[] = {
        "plain",     "a\"b",       "back\\slash",       "ends in a backslash\\",
        "\\\"",      "line\nfeed", "cr\rtab\tbs\bff\f", "bell\x07nul",
        "ünïcödé ♂", "",
    };
    for (const std::string& value : values) {
        TcpForm form;
        form.AddField("text", value);
        // A badly escaped value, such as one ending in a backslash, would run on into this member,
        // so it must still read back as 1.
        form.AddField("after", 1);
        const auto parsed = Json::tryParse(form.envelope());
        ASSERT_TRUE(parsed) << form.envelope();
        EXPECT_EQ((*parsed)["text"].asString(), value);
        EXPECT_EQ((*parsed)["after"].asInt(), 1) << "a value never swallows the members after it";
    }
}

TEST(TcpFormTest, KeepsTheBytesOfTheUsualForms) {
    TcpForm form;
    form.AddField("game", "g");
    form.AddField("quote", "a\"b");
    form.AddField("n", -12);
    form.AddField("feed", "x\ny");
    EXPECT_EQ(form.envelope(), R"({"game":"g","quote":"a\"b","n":-12,"feed":"x\ny"})");
    EXPECT_EQ(TcpForm().envelope(), "{}");
}

TEST(TcpFormTest, FinishedLineIsTheKeyIndexTheSessionCipherTextAndALineFeed) {
    TcpForm form;
    form.AddField("clear", 3);
    // Finalizes a copy, so that the form itself can be finalized later with a key index.
    const std::string bare = TcpForm(form).FinalizeD();
    EXPECT_EQ(bare.back(), '\n');
    EXPECT_EQ(GameSecurity::NodeEncrypt::Decrypt(bare), R"({"clear":3})");

    TcpNetwork::keyIndex = "12@";
    const std::string line = form.FinalizeD();
    EXPECT_EQ(line.substr(0, 3), "12@");
    EXPECT_EQ(GameSecurity::NodeEncrypt::Decrypt(line.substr(3)), R"({"clear":3})");
    EXPECT_EQ(form.text(), line);
    // The key index is static and would otherwise leak into later tests.
    TcpNetwork::keyIndex.reset();
}

}  // namespace
}  // namespace ovandrel
