#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Signal.h"
#include "engine/Component.h"
#include "platform/SocialSignIn.h"
#include "server/ProfileCallback.h"
#include "server/Queries.h"
#include "server/Records.h"

namespace ovandrel::MorvaneConnection {
class TcpForm;
}

namespace ovandrel::MorVaneLogin {

/// The preferences key of the account record, whose first nine characters are the account id.
inline constexpr const char* kAccountRecord = "log";

/// The game's client of its game server: every request as a static call, and the server's copy of the farm (player,
/// pets, plots, catalogues, mail, boards, friends) as caches on one object that survives scene loads. Arrays and
/// JSON objects are handed out by reference for readers to change in place; single records are handed out as copies.
/// A login reply replaces the caches; the other replies patch them. Game rules read the time from `ServerTime`.
class GameServer final : public Component {
public:
    static constexpr int pictureCacheDay = 14;
    /// Seconds of game time that a cloud-save post may take.
    static constexpr float loginTimeOut = 15;

    ~GameServer() override;

    // The singleton and the session.

    /// Created on first use, on an object of its own kept across scene loads.
    static GameServer& instance();
    /// Whether the singleton exists now.
    static bool exists();
    static void setGame(std::string id);
    static void SetLang(std::string l);
    /// Destroys the singleton; the next use of `instance` makes a fresh one with empty caches. The game id, language,
    /// push token and access token stay.
    static void Release();
    static std::string IMEI();
    static std::string GameID();
    static std::string AccessToken();

    /// Shows the text of a pushed message that carries one; the notice line connects here.
    static Signal<const std::string&>& pushNotice();

    // The caches. None of these creates the singleton; without one they read as empty.

    static PlayerInfo playerInfo();
    /// Stat key to number.
    static Json playerStats();
    static PlayerGooglePlayGameInfo playerGoogleInfo();
    static PlayerFacebookInfo playerFacebookInfo();
    static void SetProfilePicSize(float x, float y);
    /// The player's picture, else the Google avatar, else none.
    static std::optional<RgbaImage> ProfilePic();
    static std::vector<Reward>& CheckinList();
    static Mission LastMission();
    static Battle LastBattle();
    static Pet LastPet();
    static std::vector<Pet>& PetList();
    /// Indexed by plot position.
    static std::vector<Build>& BuildList();
    static Hero LastHero();
    static std::vector<Hero>& HeroList();
    static std::vector<Deck>& DeckList();
    static std::vector<Friend>& FriendList();
    static std::vector<Friend>& InviteList();
    static std::vector<Friend>& SuggestedFriend();
    static std::vector<Friend>& FriendSearched();
    static std::vector<MorVaneLogin::ExchangeRate>& ExchangeRate();
    /// Item or product key to count; null before the first login.
    static Json ItemList();
    /// Breed id to count.
    static Json GalleryList();
    static Json PriceList();
    /// The recipe rows; null until a login brought some.
    static Json AlchemyRecipes();
    /// Holds the building-requirement rows under "array".
    static Json BuildReq();
    /// Counter key to number.
    static Json Achieve();
    static std::vector<MorVaneLogin::Trophy>& Trophy();
    static std::vector<MorVaneLogin::Mail>& Mail();
    static std::vector<MorVaneLogin::QnA>& QnA();
    static std::vector<MorVaneLogin::ExtraLevel>& ExtraLevel();
    /// The server's clock: the last reply's server time plus the seconds counted since. The device's local time
    /// until a reply has set it.
    static DateTime ServerTime();

    static bool GameCenterReady();
    static void AddGameCenterListener(MorVaneProfileCallback cb);

    // The public key, login and account binding.

    /// Fetches the server's public key; called back once with an error or none, and no message.
    static void updatePKey(MorVaneProfileCallback callback);
    static void qlogin(std::string nick, std::string language, MorVaneProfileCallback callback);
    /// `pass` is the nine-character account id followed by the password.
    static void rlogin(std::string pass, std::string language, MorVaneProfileCallback callback);
    static void loginFB(std::string language, MorVaneProfileCallback callback);
    static void loginGoogle(std::string language, MorVaneProfileCallback callback);
    static void loginGoogle(std::string language, int choice, MorVaneProfileCallback callback);
    void qloginWWW(OptionalText fb, OptionalText google, std::string nick, std::string lang, OptionalText pass,
                   MorVaneProfileCallback callback);
    /// What a login's answer goes through: checks the whole reply, then replaces the caches and the session with it.
    void applyLogin(const Json& reply, MorVaneProfileCallback callback);
    static void bindFB(MorVaneProfileCallback callback);
    static void bindG(MorVaneProfileCallback callback);
    static void AndroidCheckPermissions(Callback<bool> callback);
    static void GetIMEI(Callback<bool> callback);

    // Language supplement, rename and server time.

    static void getLanguage(MorVaneProfileCallback callback);
    static void changeNick(std::string nick, MorVaneProfileCallback callback);
    static void LoadServerTime(MorVaneProfileCallback callback);

    // Trophies.

    /// The one trophy listener, called with the name of a trophy that a counter has just reached.
    static void AddTrophyListener(MorVaneProfileCallback listener);
    void CheckTrophy(int category, const std::string& field);

    // Pets and lambs.

    static void petQuery(PetQuery query, MorVaneProfileCallback callback);
    static void drawPet(int version, std::string currency, int amount, int pool, MorVaneProfileCallback callback);
    static void drawPet(int version, std::string currency, int amount, int pool, std::optional<std::vector<int>> extra,
                        MorVaneProfileCallback callback);
    /// Position in `PetList` of the first pet with that id; 0 when none has it.
    int GetPetPos(int petID) const;

    // Buildings and breeding.

    static void buildQuery(BuildQuery query, MorVaneProfileCallback callback);
    void buildQueryWWW(BuildQuery query, MorVaneProfileCallback callback);
    static void breedQuery(BuildQuery query, MorVaneProfileCallback callback);
    void breedQueryWWW(BuildQuery query, MorVaneProfileCallback callback);
    /// Position in `BuildList` of the first plot with that id; 0 when none has it.
    int GetBuildPos(int bID) const;
    /// "buildSec" of the requirement row; 0 when none.
    int GetUpgradeSec(int brID) const;
    /// Position of the requirement row among the rows; 0 when none.
    int GetBuildUpgrade(int brID) const;
    /// The recipe row, or null.
    Json GetTask(int rID) const;

    // Balances, items and progress.

    static void statsQuery(StatsQuery query, MorVaneProfileCallback callback);
    static void itemQuery(ItemQuery query, MorVaneProfileCallback callback);
    static void currencyExchange(std::string from, std::string to, int pay, MorVaneProfileCallback callback);
    static void addXP(int xp, MorVaneProfileCallback callback);
    static void galleryQuery(std::string item, MorVaneProfileCallback callback);
    static void trophyQuery(std::string trophy, MorVaneProfileCallback callback);
    static void missionQuery(int missionID, MorVaneProfileCallback callback);
    static void achieveQuery(MorVaneProfileCallback callback);

    // Heroes, decks and battles.

    static void startChoice(std::string choice, MorVaneProfileCallback callback);
    static void drawHero(int version, std::string currency, int amount, int pool, MorVaneProfileCallback callback);
    static void editDeck(int deckID, Deck deck, MorVaneProfileCallback callback);
    static void startBattle(int map, std::optional<std::vector<std::string>> item, int friendID,
                            MorVaneProfileCallback callback);
    static void reportBattle(std::string result, MorVaneProfileCallback callback);
    static void reportBattle(const Json& result, MorVaneProfileCallback callback);
    static void buyHeroStats(int heroID, int stats, int price, MorVaneProfileCallback callback);

    // The cloud save.

    /// Queues the text; the newest queued text is posted at most once every 2 seconds of game time.
    static void uploadSave(std::string saveString, MorVaneProfileCallback callback);
    static void downloadSave(MorVaneProfileCallback callback);

    // Check-in, mail, customer service, leaderboards.

    static void checkInObsolete(MorVaneProfileCallback callback);
    static void checkInMJ(int multiplier, MorVaneProfileCallback callback);
    static void checkIn(MorVaneProfileCallback callback);
    static void getMail(MorVaneProfileCallback callback);
    static void updateMail(int MailID, MailAction action, MorVaneProfileCallback callback);
    static void getQnA(MorVaneProfileCallback callback);
    static void sendQnA(std::string message, MorVaneProfileCallback callback);
    static void retreiveLeaderboard(std::string key, MorVaneProfileCallback callback);
    /// Nothing when the key was never fetched.
    static const std::vector<Ranking>* readLeaderboard(const std::string& key);
    static const std::vector<Ranking>* readLeaderboardTop(const std::string& key);
    static const std::vector<Ranking>* readLeaderboardFriends(const std::string& key);
    static int readMyRank(const std::string& key);
    static int readMyScore(const std::string& key);
    static int readMyLongScore(const std::string& key);
    static int stageHiScore(const std::string& key);

    // Friends and the social network.

    static void friendQuery(FriendAction action, std::string param, MorVaneProfileCallback callback);
    Routine updateFriendWWW(std::vector<std::string> friendList, MorVaneProfileCallback callback);
    Routine GetFacebookFriend();
    Routine profilePicLoader(std::string fbid);
    static void LoadFbProfilePic(std::string fbid, MorVanePictureCallback callback);
    static void shareToFB(std::string _link, std::string _title, std::string _caption, std::string _description,
                          std::string _pictureLink);
    static void inviteFB(std::string _title, MorVaneFbInviteCallback callback);
    void OnReadyToInvite(OptionalText error, OptionalText message);
    void loginFbInGame(OptionalText error, OptionalText message);

protected:
    void lateUpdate() override;
    void onDestroy() override;

private:
    struct Caches;
    struct Session;

    /// Applies a successful reply to the caches and gives the message for the caller.
    using Effect = std::function<OptionalText(GameServer&, const Json& reply)>;

    static Session& session();
    static Caches& caches();

    // The common shape of a request: refusals, the form, the pipeline, the "error" test, one call back.
    static bool refused(std::string_view method, bool needsSession, const MorVaneProfileCallback& callback);
    static MorvaneConnection::TcpForm sessionForm();
    void send(std::string url, MorvaneConnection::TcpForm form, MorVaneProfileCallback callback, Effect effect,
              std::function<void(GameServer&)> afterCallback = {});

    static const std::vector<Ranking>* leaderboard(const std::string& key, const char* board);
    /// The level members of a reply that brought experience.
    void applyLevel(const Json& reply, int xpGained);
    void resetServerClock(const std::string& time);
    void writeAccountRecord(const std::string& pid);

    void loginWithFacebook();
    void onFacebookUser(const SignInResult& result);
    void bindFacebookUser(const SignInResult& result);

    Routine postCloud(std::string message, bool upload, MorVaneProfileCallback callback);
    Routine loadPicture(std::string fbid, MorVanePictureCallback callback, bool forPlayer);
    Routine fetchPublicKey(MorVaneProfileCallback callback);

    std::unique_ptr<Caches> caches_;
};

}  // namespace ovandrel::MorVaneLogin
