#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Handle.h"
#include "economy/sheep/StarFade.h"
#include "engine/MBehaviour.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class Label;
class LiveSheep;
class ProgressBar;
class Sheep;
class SheepSprite;

/// The inspection panel: one sheep of the farm with its name, breed and life stage, star rating, hunger,
/// happiness and health, portrait and favourite foods, and the care that can be bought for it with gems: a plush,
/// a vaccine (a cure for a sick sheep) and growing a lamb up at once. Whoever wants a sheep shown sets `subject`
/// and opens the panel; the sale and the sold panel read the same subject.
class ObservePanel : public MBehaviour {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    static constexpr int kDollPrice = 1;
    static constexpr int kVaccinePrice = 1;
    static constexpr int kCurePrice = 5;
    static constexpr int kFastGrowthPrice = 10;
    /// What a plush adds to happiness, and a vaccine to health.
    static constexpr float kCareGain = 0.5f;

    /// The favourite-food markers: the first and the second favourite still unknown, one per food id from 2 to 9,
    /// and a sheep without favourites.
    static constexpr int kUnknownFirst = 0;
    static constexpr int kUnknownSecond = 1;
    static constexpr int kFoodMarks = 11;
    static constexpr int kNoFavourites = 10;

    static constexpr const char* kOldPortrait = "ZZ00999";
    static constexpr const char* kGhostPortrait = "ZZ00994";

    /// The sheep shown; empty once it has left the farm.
    static inline Handle<Sheep> subject;
    /// The farm's inspection panel, for the rewards of the care videos.
    static ObservePanel* instance() { return _instance.get(); }

    /// The template id of a sheep's portrait: the lamb's own look, the old sheep's and the ghost's, or the breed.
    static std::string portraitOf(const LiveSheep& sheep);

    struct Parts {
        Label& sheepName;
        Label& sheepBreed;
        StarFade::Stars stars;
        std::array<GameObject*, kFoodMarks> faveFoods;
        ProgressBar& hungerBar;
        ProgressBar& happiness;
        ProgressBar& health;
        SheepSprite& sheepSprite;
        GameObject& sellButton;
        GameObject& dollButton;
        GameObject& vaccineButton;
        GameObject& fastgrowthButton;
    };
    void setParts(const Parts& parts);

    /// Shows the subject as it is now; runs whenever the panel shows.
    void Refresh();
    bool isShowing() const { return isShowing_; }

    void UseDoll();
    void UseVaccine();
    void UseFastGrowth();
    void ConfirmDoll(bool result);
    void ConfirmVaccine(bool result);
    void ConfirmFastGrowth(bool result);

    void OnDollPaid(OptionalText error, OptionalText message);
    void OnVaccinePaid(OptionalText error, OptionalText message);
    void OnSheepCured(OptionalText error, OptionalText message);
    void OnFastGrowthPaid(OptionalText error, OptionalText message);
    void OnSheepUpdate(OptionalText error, OptionalText message);

    void SetStar(int rank);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showNobody();
    void showSubject(Sheep& sheep);
    void showFavourites(const Sheep& sheep);
    void showButtons(int status);
    void mark(int food);
    /// Shows the subject again while the panel is open.
    void redraw();
    /// Takes the gems locally, tells the server and waits for its answer behind the busy overlay.
    static void payGems(int price, MorVaneLogin::MorVaneProfileCallback paid);
    static int vaccinePrice();
    static void refuseGems();
    static void offerVideo(const char* question, std::string_view placement);

    static inline Handle<ObservePanel> _instance;

    Handle<Label> sheepName;
    Handle<Label> sheepBreed;
    StarFade::Stars stars;
    std::array<Handle<GameObject>, kFoodMarks> faveFoods;
    Handle<ProgressBar> hungerBar;
    Handle<ProgressBar> happiness;
    Handle<ProgressBar> health;
    Handle<SheepSprite> sheepSprite;
    Handle<GameObject> sellButton;
    Handle<GameObject> dollButton;
    Handle<GameObject> vaccineButton;
    Handle<GameObject> fastgrowthButton;
    bool isShowing_ = false;
};

}  // namespace ovandrel
