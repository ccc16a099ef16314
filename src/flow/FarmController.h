#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class Camera;
class GameObject;
class Label;
class ProgressBar;
class Panel;
class Sheep;
class UiSprite;

/// The farm scene's controller: the head-up display, the farm log, the day's revenue reset, the check-in reward,
/// the mail prompt, the leaderboards fetched at start, the trophy alert, the name tags, the reminders that call the
/// player back, logout, and the restart after a long absence. Other parts reach it through `instance`, which is
/// empty outside the farm.
class FarmController : public Component {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    /// Automatic mail refreshes one controller makes at most, and the wait between them.
    static constexpr int kMailRetries = 5;
    static constexpr float kMailRetryDelay = 8;
    static constexpr float kTrophyDelay = 2;
    /// Alpha a second the name tags fade by.
    static constexpr float kNameTagFade = 2;
    /// Away longer than this, the game starts over when the player comes back.
    static constexpr double kRestartMinutes = 15;

    static FarmController* instance() { return _instance.get(); }
    /// The farm log of this process, oldest first.
    static const std::vector<std::string>& logs() { return logs_(); }
    static void LogTab(const std::string& text);

    /// What the scene hands over once it has built the HUD.
    struct Parts {
        Label* nameLabel = nullptr;
        Label* lvlLabel = nullptr;
        Label* coinLabel = nullptr;
        Label* gemLabel = nullptr;
        Label* xpLabel = nullptr;
        ProgressBar* xpBar = nullptr;
        Panel* nameTagLayer = nullptr;
        GameObject* mailPanel = nullptr;
        GameObject* observePanel = nullptr;
        GameObject* trophyPanel = nullptr;
        const Camera* UiCamera = nullptr;
        /// A fresh, hidden name tag under `nameTagLayer`.
        std::function<Label&()> makeNameTag;
    };
    void setParts(const Parts& parts);
    /// The parts handed over so far; panels built after the display join here.
    Parts& parts() { return parts_; }
    const Camera* UiCamera() const { return parts_.UiCamera; }

    void updateHUD();
    void updateXpBar();
    void SetNameTagDisplay(bool on);
    bool showNametag() const { return showNametag_; }
    void UpdateLocalNotifications();
    /// Shows the sheep in the inspection panel.
    void Observe(Sheep& subject);

    void mailrefresh();
    void Logout();
    void Restart();
    void OnOfferwallReward(int gem);
    int mailRetry() const { return mailRetry_; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;

private:
    void GetMail();
    void OnMailLoaded(OptionalText error, OptionalText message);
    void OnMailRefreshed(OptionalText error, OptionalText message);
    void OnMailDialogClosed(bool result);
    void GetLeaderboard();
    void OnLeaderBoardLoaded(OptionalText error, OptionalText message);
    void OnFinishCollect(OptionalText error, OptionalText message);
    void OnCheckinDialog(bool result);
    void AchievementUnlocked(OptionalText error, OptionalText message);
    void OpenTrophy();
    void OnConfirmLogout(bool confirm);
    void resetDailyRevenue();
    void addNameTag(Sheep& sheep, std::string text);
    Routine fadeNameTags(float target);
    void openPanel(GameObject* panel);

    static std::vector<std::string>& logs_();
    static inline Handle<FarmController> _instance;

    Parts parts_;
    bool showNametag_ = false;
    RoutineId fade_ = 0;
    int mailRetry_ = 0;
    GenericCallback<bool> mailListener_;
};

}  // namespace ovandrel
