/*
 * Checks the server's web pages: the public key, the client version and the cloud save. Cloud save
 * posts carry the game id, the client's token and a hash of both; with a save field they store it,
 * without one they return what is stored. Which of two saves is newer is decided by the timeStamp
 * inside them, not by the order of arrival.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "base/Base64.h"
#include "base/BuildSettings.h"
#include "localserver/ServerFixture.h"
#include "security/EncryptionHash.h"
#include "security/postData.h"

namespace ovandrel::testing {
namespace {

class Pages : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        client->login();
    }
    // Percent-encodes each byte that is not a letter or digit, so that a save may hold form
    // separators. An ampersand, 0x26, has the halves 2 and 6 and becomes %26.
    static std::string escape(const std::string& text) {
        std::string out;
        // A plain char could be negative, which isalnum does not accept and which would index
        // outside kHex.
        for (const unsigned char c : text) {
            if (std::isalnum(c)) {
                out += char(c);
            } else {
                static constexpr char kHex[] = "0123456789ABCDEF";
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
        return out;
    }
    std::string form(const std::string& hash) const {
        const std::string game = BuildSettings::current().gameID;
        return "game=" + game + "&accessToken=" + client->token + "&hash=" + hash;
    }
    // Uses the token held at the time of the call, so a hash made before a new login no longer
    // fits.
    std::string hash() const {
        return GameSecurity::EncryptionHash::Md5Sum(BuildSettings::current().gameID + client->token);
    }
    // The added %& becomes part of the stored save, which is why the tests compare with it
    // appended. Sent unescaped, the ampersand would end the field early.
    Json upload(const std::string& save) const {
        return Json::parse(client->post("/cloudSave2.php", form(hash()) + "&save=" + escape(save + "%&")));
    }
    Json download() const { return Json::parse(client->post("/cloudSave2.php", form(hash()))); }
    static std::string saveAt(const std::string& stamp, std::size_t padding) {
        Json save = Json::object();
        save.set("saveVersion", "2");
        save.set("timeStamp", stamp);
        save.set("filler", std::string(padding, 'x'));
        return save.dump();
    }
};

TEST_F(Pages, theKeyPageGivesTheModulusUnderTheFixedKey) {
    const std::string modulus = GameSecurity::postData::Decrypt(client->get("/api/pkey.php"));
    EXPECT_EQ(Base64::decode(modulus)->size(), 256u);
}

TEST_F(Pages, theVersionPageNamesTheCurrentClient) {
    EXPECT_EQ(client->post("/versionCheck.php", "game=" + BuildSettings::current().gameID), "5");
}

TEST_F(Pages, aLargeSaveIsStoredWhole) {
    EXPECT_EQ(download()["error"].asString(), "No save");
    // The filler alone is 102400 bytes; a body cut short on the way would fail the comparisons
    // below.
    const std::string save = saveAt("01-01-2026 12:00:00", 100 * 1024);
    EXPECT_FALSE(upload(save).contains("error"));
    EXPECT_EQ(download()["save"].asString(), save + "%&");
    restart();
    EXPECT_EQ(download()["save"].asString(), save + "%&");
}

TEST_F(Pages, aLateUploadOfAnOlderSaveKeepsTheNewerOne) {
    const std::string newer = saveAt("01-01-2026 12:05:00", 10);
    EXPECT_FALSE(upload(newer).contains("error"));
    // One second older than the stored 12:05:00 is enough to be refused.
    EXPECT_EQ(upload(saveAt("01-01-2026 12:04:59", 10))["error"].asString(), "A newer save is stored");
    EXPECT_EQ(download()["save"].asString(), newer + "%&");
    EXPECT_FALSE(upload(saveAt("01-01-2026 12:06:00", 10)).contains("error"));
}

TEST_F(Pages, theHashAndTokenAreChecked) {
    const std::string save = "&save=" + escape(saveAt("01-01-2026 12:00:00", 1) + "%&");
    EXPECT_EQ(Json::parse(client->post("/cloudSave2.php", form("0000") + save))["error"].asString(), "Bad hash");
    const std::string otherToken = std::string(32, 'f');
    const std::string game = BuildSettings::current().gameID;
    // The hash is right for this made-up token, so the hash check passes and the token check has
    // to refuse it.
    const std::string forged = "game=" + game + "&accessToken=" + otherToken +
                               "&hash=" + GameSecurity::EncryptionHash::Md5Sum(game + otherToken);
    EXPECT_EQ(Json::parse(client->post("/cloudSave2.php", forged + save))["error"].asString(), "Invalid Token");
    // Neither refused upload may leave a save behind.
    EXPECT_EQ(download()["error"].asString(), "No save");
}

}  // namespace
}  // namespace ovandrel::testing
