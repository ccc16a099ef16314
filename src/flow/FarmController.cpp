/*
 * Runs the farm scene: it fills the display from SaveData and the server's player data, and turns
 * server replies, sheep events and focus changes into dialogs, panels and restarts. Awake claims
 * the instance and connects the signals; start then sends the requests, whose replies come back
 * through bound callbacks. The scene's widgets arrive through setParts, and one that is absent is
 * skipped. State held outside the component, such as the log and the save, outlasts a scene load,
 * so Restart clears by hand what must begin afresh.
 */
#include "flow/FarmController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "economy/sheep/ObservePanel.h"
#include "economy/trophies/TrophyPanel.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "farm/Feed.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "flow/SceneNumbers.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/SettingData.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"
#include "widgets/AndroidQuitDialog.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/LogTab.h"
#include "widgets/NameTagLabel.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using NumberFormat::F1;
using NumberFormat::N0;
using SystemSettings::SettingData;
using TextLocalization::Language;

// The first tutorial stage that counts as done: at 11 dialogs are still held back, at 12 they
// show.
constexpr int kLogAfterTutorial = 12;
constexpr int kCheckinFromStage = 2;
// The result is compared as text with the saved salesDate, so both must be written in the same
// pattern.
constexpr const char* kServerDate = "MM-dd-yyyy";
const char* const kLeaderboards[] = {"playerLvl", "dailyRevenue", "sheepUnlocked"};

// A social id this long or longer means the account is bound and can be signed into again.
constexpr std::size_t kBoundIdLength = 2;

// The reminders that call the player back.
constexpr int kThreeDaysId = 1;
constexpr int kSevenDaysId = 2;
constexpr int kComeBackId = 3;
// The delays are in seconds: 3 x 86400, 7 x 86400, and 95 minutes for the last.
constexpr double kThreeDays = 259200;
constexpr double kSevenDays = 604800;
constexpr double kComeBack = 5700;

// A sheep's name floats this far above its feet, in world units.
constexpr float kNameTagHeight = 2.1f;

bool tutorialDone() {
    return SaveData::instance().tutorialStage >= kLogAfterTutorial;
}

// The suffix of the farm character's own texts.
std::string characterSuffix() {
    // The suffix is appended to a text key, so CHAR_ED turns comeBack into comeBack-B; an unknown
    // character uses the plain key.
    const std::string& character = SaveData::instance().activeCharacter;
    if (character == "CHAR_ALEX") return "-A";
    if (character == "CHAR_ED") return "-B";
    if (character == "CHAR_CH") return "-C";
    return "";
}

bool anyUnread() {
    const auto& mails = GameServer::Mail();
    return std::any_of(mails.begin(), mails.end(), [](const auto& mail) { return !mail.isRead; });
}

}  // namespace

std::vector<std::string>& FarmController::logs_() {
    static std::vector<std::string> logs;
    return logs;
}

void FarmController::LogTab(const std::string& text) {
    logs_().push_back(text);
    // During the tutorial the line is still kept in the log; only its dialog is left out.
    if (tutorialDone()) DialogWindow::Add(Dialog(text));
}

void FarmController::awake() {
    _instance = this;
    // The log outlives the farm and its restarts, so the diary reads it straight from here.
    LogTab::setSource([] { return logs_(); });
    SheepList::nameTag.connect(bound(&FarmController::addNameTag));
    SaveData::updateHUD.connect(bound(&FarmController::updateHUD));
    SheepEvents::inspect.connect(bound(&FarmController::Observe));
}

void FarmController::addNameTag(Sheep& sheep, std::string text) {
    const Camera* world = Camera::main();
    // A tag needs its maker and both cameras; if one is absent, the sheep goes without a tag.
    if (!parts_.makeNameTag || !world || !parts_.UiCamera) return;
    sheep.gameObject().addComponent<NameTagLabel>().setup(parts_.makeNameTag(), std::move(text), *world,
                                                          *parts_.UiCamera, 0, kNameTagHeight, 0);
}

void FarmController::onDestroy() {
    // The instance is cleared only while it is still this one, so a controller that has already
    // taken over in awake keeps its place.
    if (_instance.get() == this) _instance = nullptr;
}

void FarmController::setParts(const Parts& parts) {
    parts_ = parts;
}

void FarmController::start() {
    AndroidQuitDialog::SetActive(true);
    GetMail();
    updateHUD();
    resetDailyRevenue();
    if (SaveData::instance().tutorialStage >= kCheckinFromStage && GameServer::playerInfo().canCheckin)
        GameServer::checkInObsolete(bound(&FarmController::OnFinishCollect));
    GetLeaderboard();
    // showNametag_ starts false, so a setting other than 1 returns early and leaves the layer's
    // alpha as the scene set it.
    SetNameTagDisplay(SettingData::instance().nametag == 1);
    GameServer::AddTrophyListener(bound(&FarmController::AchievementUnlocked));
}

void FarmController::resetDailyRevenue() {
    SaveData& save = SaveData::instance();
    // Any difference counts as a new day, earlier or later; the date itself is not written here.
    if (save.salesDate != GameServer::ServerTime().format(kServerDate)) save.dailyRevenue = 0;
}

void FarmController::updateHUD() {
    const SaveData& save = SaveData::instance();
    if (parts_.nameLabel) parts_.nameLabel->setText(save.playerName);
    if (parts_.lvlLabel) parts_.lvlLabel->setText("Lv " + std::to_string(save.level));
    if (parts_.coinLabel) parts_.coinLabel->setText(N0(static_cast<std::int64_t>(save.coin)));
    if (parts_.gemLabel) parts_.gemLabel->setText(N0(static_cast<std::int64_t>(save.gem)));
    updateXpBar();
}

// The bounds come from the server's stats and the xp from the save, so the clamp covers moments
// when they disagree. With bounds 100 and 300 and 150 xp, the value is 50 / 200 = 0.25, shown as
// 25 percent.
void FarmController::updateXpBar() {
    const Json stats = GameServer::playerStats();
    const float low = stats["xplow"].asFloat();
    const float high = stats["xphi"].asFloat();
    const float xp = static_cast<float>(SaveData::instance().xp);
    // A level whose bounds are equal has nothing left to earn: it shows full.
    const float value = high > low ? std::clamp((xp - low) / (high - low), 0.0f, 1.0f) : 1.0f;
    if (parts_.xpBar) parts_.xpBar->setValue(value);
    if (parts_.xpLabel) parts_.xpLabel->setText(F1(value * 100.0) + "%");
}

void FarmController::openPanel(GameObject* panel) {
    if (panel) OpenPanelButton::Open(panel);
}

void FarmController::Observe(Sheep& subject) {
    // Set before the panel opens, so the subject is already in place when it does.
    ObservePanel::subject = subject;
    openPanel(parts_.observePanel);
}

void FarmController::GetMail() {
    GameServer::getMail(bound(&FarmController::OnMailLoaded));
}

void FarmController::OnMailLoaded(OptionalText error, OptionalText /*message*/) {
    // The prompt needs a good reply, a finished tutorial and at least one unread mail.
    if (error || !tutorialDone() || GameServer::Mail().empty() || !anyUnread()) return;
    DialogWindow::AddListener(bound(&FarmController::OnMailDialogClosed));
    DialogWindow::Add(Dialog(Language::text("newMail")));
}

void FarmController::OnMailDialogClosed(bool /*result*/) {
    // Makes the listener serve once; left in place, it would open the mail panel again after a
    // later dialog.
    DialogWindow::RemoveListener(bound(&FarmController::OnMailDialogClosed));
    openPanel(parts_.mailPanel);
}

void FarmController::mailrefresh() {
    GameServer::getMail(bound(&FarmController::OnMailRefreshed));
}

void FarmController::OnMailRefreshed(OptionalText error, OptionalText /*message*/) {
    // A failed request also ends the chain of retries.
    if (error) return;
    if (anyUnread()) {
        openPanel(parts_.mailPanel);
        return;
    }
    // The count is not reset in this class, so the limit spans the controller's life: passes one
    // to five without unread mail each plan another refresh 8 seconds later, and the sixth stops.
    if (++mailRetry_ <= kMailRetries) invoke(&FarmController::mailrefresh, kMailRetryDelay);
}

void FarmController::GetLeaderboard() {
    for (const char* key : kLeaderboards)
        GameServer::retreiveLeaderboard(key, bound(&FarmController::OnLeaderBoardLoaded));
}

void FarmController::OnLeaderBoardLoaded(OptionalText /*error*/, OptionalText /*message*/) {}

void FarmController::OnFinishCollect(OptionalText error, OptionalText /*message*/) {
    if (error) return;
    const std::string text = Language::filled(Language::text("checkinSalary"), "NN",
                                              std::to_string(GameServer::playerInfo().checkinRewardO));
    DialogWindow::Add(Dialog(text, bound(&FarmController::OnCheckinDialog)));
}

// The salary is paid when the dialog is answered, whichever way, and not when the server's reply
// arrives.
void FarmController::OnCheckinDialog(bool /*result*/) {
    SaveData::earnCurrency(InGameCurrency::coin, GameServer::playerInfo().checkinRewardO);
}

void FarmController::AchievementUnlocked(OptionalText /*error*/, OptionalText /*message*/) {
    // One alert stands for all trophies earned until the flag is cleared, which Restart does; the
    // panel follows the notice after kTrophyDelay.
    if (TrophyPanel::alerted || !tutorialDone()) return;
    TrophyPanel::alerted = true;
    TextEffect::QueueRed(Language::text("earned"));
    invoke(&FarmController::OpenTrophy, kTrophyDelay);
}

void FarmController::OpenTrophy() {
    openPanel(parts_.trophyPanel);
}

void FarmController::SetNameTagDisplay(bool on) {
    if (on == showNametag_) return;
    showNametag_ = on;
    if (!parts_.nameTagLayer) return;
    // A new choice takes over from a fade still running, from wherever it has got to.
    if (fade_) stopRoutine(fade_);
    fade_ = startRoutine(fadeNameTags(on ? 1.0f : 0.0f));
}

// min and max land exactly on the target, which is what lets the inequality test end the loop. At
// 2 alpha a second, a full fade from 0 to 1 takes half a second.
Routine FarmController::fadeNameTags(float target) {
    Panel& layer = *parts_.nameTagLayer;
    while (layer.alpha() != target) {
        const float step = kNameTagFade * Engine::instance().time().delta();
        const float alpha = layer.alpha();
        layer.setAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
        co_await nextFrame();
    }
    // Zero means no fade is running, so the next change has nothing to stop.
    fade_ = 0;
}

void FarmController::UpdateLocalNotifications() {
    Notifications& notifications = Platform::current().notifications;
    try {
        notifications.cancelAll();
        notifications.cancelAll();
    } catch (const std::exception& failure) {
        // When cancelling throws, these two stored entries are removed instead, and scheduling
        // still goes ahead.
        Preferences& preferences = Platform::current().preferences;
        preferences.remove("AndroidNotificationManagerKey");
        preferences.remove("AndroidNotificationManagerKey_ID");
    }
    const std::string title = Language::text("gameName");
    const std::string suffix = characterSuffix();
    const auto done = [](const std::string& failure) {
        // The callback gets an empty text on success, so only failures are logged.
        if (!failure.empty()) logs::debug("reminder not scheduled: {}", failure);
    };
    try {
        notifications.schedule({kThreeDaysId, title, Language::text("comeBack3day" + suffix), kThreeDays}, done);
        notifications.schedule({kSevenDaysId, title, Language::text("comeBack7day" + suffix), kSevenDays}, done);
        const SaveData& save = SaveData::instance();
        // Without sheep only the two long reminders stand, as they were scheduled above.
        if (save.Sheeps.empty()) return;
        // Seconds of feed left push the last reminder back: feed for one more hour gives 3600 +
        // 5700 = 9300, while none or expired feed gives 5700.
        double food = 0;
        if (SaveData::HasItem(FarmItem::food1))
            food = std::max(0.0, std::floor(save.foodExpire.secondsSince(GameServer::ServerTime())));
        notifications.schedule({kComeBackId, title, Language::text("comeBack" + suffix), kComeBack + food}, done);
    } catch (const std::exception&) {
        // Reminders are a courtesy; a failing bridge must not stop the farm.
    }
}

void FarmController::onApplicationFocus(bool focused) {
    if (!focused) return;
    // The absence is measured in minutes from the last save, not from the loss of focus; exactly
    // 15 minutes does not yet restart.
    const double away = Platform::current().clock.now().secondsSince(SaveData::instance().saveTime) / 60;
    if (away > kRestartMinutes) Restart();
}

void FarmController::Logout() {
    const auto info = GameServer::playerInfo();
    // This local hides the inherited bound(), hence the explicit this-> in the call below. An
    // account without a long enough id gets a different question, as it cannot be signed into
    // again.
    const bool bound = info.googleID.size() >= kBoundIdLength || info.fbID.size() >= kBoundIdLength;
    ConfirmationWindow::Create(Language::text(bound ? "confirmLogout" : "confirmLogout2"),
                               this->bound(&FarmController::OnConfirmLogout));
}

void FarmController::OnConfirmLogout(bool confirm) {
    if (!confirm) return;
    // Without this record the boot scene offers a new account instead of the quick login.
    Platform::current().preferences.remove(MorVaneLogin::kAccountRecord);
    Restart();
}

// Clears the static state that a scene load would leave behind, then goes back to the boot scene.
// The farm log is kept.
void FarmController::Restart() {
    Sheep::ResetStatic();
    Feed::ResetStatic();
    SaveData::Release();
    TextEffect::Release();
    TrophyPanel::alerted = false;
    _instance = nullptr;
    Engine::instance().scenes().load(kBootScene);
}

void FarmController::OnOfferwallReward(int gem) {
    // Zero or negative rewards are dropped, so this path cannot take gems away.
    if (gem <= 0) return;
    TextEffect::Notice(Language::text("earn") + " " + N0(static_cast<std::int64_t>(gem)) + " " + Language::text("gem"));
    SaveData::earnCurrency(InGameCurrency::gem, gem);
}

}  // namespace ovandrel
