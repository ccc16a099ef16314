/*
 * Fills the farmhouse panel and turns its buttons into requests. Opening it draws the sales,
 * picture and upgrade state and starts a routine that compares the building's record with the rank
 * and status last drawn. The favourite breed is picked in start() and kept, so a change of
 * language only rewrites its lines. Upgrading, speeding up and cancelling first ask through a
 * ConfirmationWindow, whose callback then calls BuildController; linking an account goes to
 * GameServer behind the Loading cover.
 */
#include "flow/OvanderProfile.h"

#include <cstring>
#include <string>

#include "base/BuildSettings.h"
#include "base/NumberFormat.h"
#include "economy/buildings/BuildController.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiTexture.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kNoValue = "--";
constexpr int kIdle = 1;
// The picture shown with a shared farm, on the maker's site.
constexpr const char* kSharePicture = "/images/ovandrel2-share.png";

// The server's refusal of a social account that another farm is linked to already.
constexpr const char* kAlreadyBound = "Account already bound";

struct Stat {
    const char* key;
    int value;
};

// What became of a link, for the player: the network now linked, or why not, a refusal included.
void tellBinding(const OptionalText& error, const char* network) {
    if (!error) {
        TextEffect::Notice(Language::filled(Language::text("bindDone"), "NN", Language::text(network)));
        return;
    }
    // Searches inside the message, so the refusal is recognised with other words around it; all
    // other errors share one text.
    TextEffect::QueueRed(Language::text(error->find(kAlreadyBound) != std::string::npos ? "bindTaken" : "bindFailed"));
}

}  // namespace

void OvanderProfile::setParts(const Parts& parts) {
    playerStats_ = parts.playerStats;
    farmStats_ = parts.farmStats;
    sheepSprite_ = parts.sheepSprite;
    profilePic_ = parts.profilePic;
    buildingDesc_ = parts.buildingDesc;
    upgradePrice_ = parts.upgradePrice;
    upgradeDuration_ = parts.upgradeDuration;
    upgradeButton_ = parts.upgradeButton;
    gemSpeedButton_ = parts.gemSpeedButton;
    fbBindButton_ = parts.fbBindButton;
    gBindButton_ = parts.gBindButton;
}

// The two arguments set the layout. For totals 5 and 2, the panel's "\n" and "\n   " put each
// label on its own line with the number indented below, while sharing's "," and "" give one line:
// label, 5, comma, label, 2.
std::string OvanderProfile::statsLine(const char* between, const char* afterLabel) const {
    const SaveData& save = SaveData::instance();
    const Stat stats[] = {{"revenueTtl", save.revenueTotal},
                          {"sheepSold", save.sheepSoldTotal},
                          {"revenueDaily", save.dailyRevenue},
                          {"revenueDailyHi", save.dailyRevenueHi}};
    std::string line;
    for (const Stat& stat : stats) {
        if (!line.empty()) line += between;
        line += Language::text(stat.key) + afterLabel + NumberFormat::N0(std::int64_t{stat.value});
    }
    return line;
}

void OvanderProfile::awake() {
    // The favourite is worked out once, when the panel first starts; only its words follow the language.
    Language::changed.connect(bound(&OvanderProfile::writeFavourite));
}

void OvanderProfile::onEnable() {
    const MorVaneLogin::PlayerInfo player = GameServer::playerInfo();
    // These lines only hide: a button whose id is empty is left as it was.
    if (!player.fbID.empty()) setShown(fbBindButton_, false);
    if (!player.googleID.empty()) setShown(gBindButton_, false);
    showPicture();
    setText(playerStats_, statsLine("\n", "\n   "));
    showUpgrade();
    startRoutine(watchHome());
}

// Has no end of its own. The wait uses unscaled time, so a changed game speed does not alter it.
// onEnable draws the upgrade before starting this, so the first comparison already has current
// values.
Routine OvanderProfile::watchHome() {
    for (;;) {
        co_await unscaledSeconds(kWatchSeconds);
        const MorVaneLogin::Build home = BuildController::LastBuilding();
        if (home.rank != shownRank_ || home.status != shownStatus_) showUpgrade();
    }
}

void OvanderProfile::showPicture() {
    const std::optional<RgbaImage> picture = GameServer::ProfilePic();
    UiTexture* target = profilePic_.get();
    Display* display = Display::current();
    // Without a usable picture, a target or a display, the texture keeps what it showed before.
    if (!picture || !picture->valid() || !target || !display) return;
    // Four bytes make one 32-bit pixel: a 2 by 2 picture has 16 bytes and needs 4 elements. The
    // copy below takes the full byte count, so that count must be a multiple of four to fit.
    Image image{picture->width, picture->height, std::vector<std::uint32_t>(picture->pixels.size() / 4)};
    std::memcpy(image.rgba.data(), picture->pixels.data(), picture->pixels.size());
    target->setPicture(std::make_shared<const OwnedPicture>(display->pictures().make(image, target->size())));
}

void OvanderProfile::showUpgrade() {
    const MorVaneLogin::Build home = BuildController::LastBuilding();
    // Noted before the early return for the top rank; otherwise watchHome would see a difference
    // and redraw every second.
    shownRank_ = home.rank;
    shownStatus_ = home.status;
    // The rank is appended to the key: rank 3 reads the text "BD013".
    setText(buildingDesc_, Language::text(kHome + std::to_string(home.rank)));
    // Rank 10 has no next step, so both values become "--", both buttons go, and upgradeCost_ is
    // not asked for again.
    if (home.rank >= kTopRank) {
        setText(upgradePrice_, kNoValue);
        setText(upgradeDuration_, kNoValue);
        setShown(upgradeButton_, false);
        setShown(gemSpeedButton_, false);
        return;
    }
    // Kept in the field because Upgrade() tests the player's means against this same price.
    upgradeCost_ = BuildController::UpgradeCost();
    setText(upgradePrice_, NumberFormat::N0(std::int64_t{upgradeCost_.amount}));
    setText(upgradeDuration_, Language::duration(BuildController::UpgradeDuration()));
    // Below the top rank exactly one of the two buttons shows: upgrade while idle, speed-up in any
    // other status.
    setShown(upgradeButton_, home.status == kIdle);
    setShown(gemSpeedButton_, home.status != kIdle);
}

void OvanderProfile::start() {
    // The breed must be chosen before the delayed portrait, which reads sheepBreed_ when its timer
    // ends.
    showFavourite();
    invoke(&OvanderProfile::delaySpawnSheep, kPortraitDelay);
}

void OvanderProfile::showFavourite() {
    int best = 0;
    const Json gallery = GameServer::GalleryList();
    for (std::size_t each = 0; gallery.isObject() && each < gallery.size(); ++each) {
        const std::string& breed = gallery.getKeyAt(each);
        const int sold = gallery[breed].asInt();
        // Only a smaller count is skipped, so a tie goes to the later entry: counts 4, 7, 7 pick
        // the third. An empty gallery, or one that is no object, leaves kFirstBreed with 0 sold.
        if (sold < best) continue;
        best = sold;
        sheepBreed_ = breed;
    }
    favouriteSold_ = best;
    writeFavourite();
}

// Works from the stored breed and count, so it can run on each language change without reading the
// gallery again.
void OvanderProfile::writeFavourite() {
    setText(farmStats_, Language::text("sheepBreed") + Language::text(sheepBreed_) + "\n\n" +
                            Language::text("sheepRank") + OvandarConfig::SheepCfg()[sheepBreed_]["star"].asString() +
                            "\n\n" + Language::text("sheepSold") + NumberFormat::N0(std::int64_t{favouriteSold_}));
}

void OvanderProfile::delaySpawnSheep() {
    if (SheepSprite* portrait = sheepSprite_.get()) portrait->Show(sheepBreed_, false);
}

void OvanderProfile::Upgrade() {
    // Money is checked before the requirements, so a player who lacks both sees only the message
    // about money, worded for gems or for the other currency.
    if (!SaveData::canAfford(upgradeCost_)) {
        TextEffect::QueueRed(
            Language::text(upgradeCost_.currency == InGameCurrency::gem ? "cannotAffordGem" : "cannotAfford"));
        return;
    }
    if (!BuildController::CanUpgrade()) {
        TextEffect::QueueRed(Language::text("reqNotMet"));
        return;
    }
    ConfirmationWindow::Create(Language::text("confirmUpgrade"), bound(&OvanderProfile::OnConfirmUpgrade));
}

void OvanderProfile::OnConfirmUpgrade(bool result) {
    if (!result) return;
    // The controller is looked up when the answer comes, not when the question is asked; if there
    // is none by then, a yes does nothing.
    if (BuildController* controller = BuildController::instance()) controller->UpgradeBuilding();
}

void OvanderProfile::SpeedUp() {
    // Past the end of the upgrade the price is 0, never less.
    const int gems = BuildController::speedUpGems(BuildController::secondsLeft(BuildController::LastBuilding()));
    ConfirmationWindow::Create(Language::text("gemSpeed"), {InGameCurrency::gem, gems},
                               bound(&OvanderProfile::OnGemSpeedUp));
}

void OvanderProfile::OnGemSpeedUp(bool result) {
    if (!result) return;
    if (BuildController* controller = BuildController::instance()) controller->GemSpeed();
}

void OvanderProfile::CxlOperation() {
    // Nothing is cancelled yet; CancelOperation runs only from OnCxl after a yes.
    ConfirmationWindow::Create(Language::text("confirmCancel"), bound(&OvanderProfile::OnCxl));
}

void OvanderProfile::OnCxl(bool result) {
    if (!result) return;
    if (BuildController* controller = BuildController::instance()) controller->CancelOperation();
}

void OvanderProfile::bindFB() {
    // The cover goes up before the request because fbBound takes it down, on success and failure
    // alike.
    Loading::Show();
    GameServer::bindFB(bound(&OvanderProfile::fbBound));
}

void OvanderProfile::bindG() {
    Loading::Show();
    GameServer::bindG(bound(&OvanderProfile::GBound));
}

void OvanderProfile::fbBound(OptionalText error, OptionalText) {
    Loading::Hide();
    // Hidden only after a success, so a failed link can be tried again from the same button.
    if (!error) setShown(fbBindButton_, false);
    tellBinding(error, "fbLogin");
}

void OvanderProfile::GBound(OptionalText error, OptionalText) {
    Loading::Hide();
    if (!error) setShown(gBindButton_, false);
    tellBinding(error, "googleLogin");
}

void OvanderProfile::shareFB() {
    const BuildSettings::Web& web = BuildSettings::current().web;
    // The page and the picture are both built on makerBase, and the statistics go as one line,
    // without breaks.
    GameServer::shareToFB(web.makerBase + web.downloadPage, Language::text("shareTitle"),
                          Language::text("shareCaption"), statsLine(",", ""), web.makerBase + kSharePicture);
}

void OvanderProfile::reqFB() {
    GameServer::inviteFB(Language::text("inviteTitle"), nullptr);
}

}  // namespace ovandrel
