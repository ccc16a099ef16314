#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Handle.h"
#include "base/Json.h"
#include "economy/buildings/TaskCountdown.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"
#include "server/Records.h"

namespace ovandrel {

class GameObject;
class Label;
class UiSprite;
class WorkshopProduct;

/// The workshop's panel, for the spinning workshop and the cheese kitchen: it turns a stored material of one grade
/// into the next product of that grade. The player picks a material, orders one, ten or all held units, pays the
/// recipe's coins per unit and, once the server's time has run, collects the product into the warehouse. Everything
/// it shows is worked out again from the plot, the server's clock, the recipes and the goods each time it opens.
class Workshop : public Component {
public:
    static constexpr int kGrades = 5;
    /// The kinds of goods a workshop knows, in this order.
    static constexpr std::array<std::string_view, 5> pdtString{"W001", "P101", "W002", "W003", "P102"};
    static constexpr std::string_view rarityString = "EDCBA";
    static constexpr std::string_view kSpinning = "BD08";
    static constexpr int kTen = 10;

    struct Parts {
        Label& workshopName;
        Label& price;
        Label& duration;
        Label& workshopStatus;
        UiSprite& selectedProduct;
        GameObject& productSwitcher;
        GameObject& produceButtons;
        GameObject& collectButtons;
        std::array<WorkshopProduct*, kGrades> products;
    };
    void setParts(const Parts& parts);

    static Workshop* instance() { return instance_.get(); }

    void SelectProduct(WorkshopProduct& product);
    /// The first recipe whose material is `material`, or whose id is `rID`; -1 when none.
    static int GetRecipesIdx(const std::string& material);
    static int GetRecipesIdx(int rID);
    void SwitchProducts();
    void MakeOne();
    void MakeTen();
    void MakeAll();
    void Make(int qty);
    void OnConfirmMake(bool result);
    void OnMake(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void StartCountDown();
    void Collect();
    void OnCollect(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void Upgrade();

    int page() const { return page_; }
    const std::string& material() const { return material_; }
    bool countingDown() const { return countdown_.running(); }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    static MorVaneLogin::Build plot();
    /// The material's units in the item list; 0 when it holds none.
    static int held(const std::string& code);
    /// The row of the recipe catalogue at `recipesIdx`.
    Json recipe() const;
    /// Gives every grade button the material and the product of a line.
    void showLine(int material, int product);
    void showProduct(std::string_view kind, char grade);

    static inline Handle<Workshop> instance_;

    Handle<Label> workshopName_;
    Handle<Label> price_;
    Handle<Label> duration_;
    Handle<Label> workshopStatus_;
    Handle<UiSprite> selectedProduct_;
    Handle<GameObject> productSwitcher_;
    Handle<GameObject> produceButtons_;
    Handle<GameObject> collectButtons_;
    std::array<Handle<WorkshopProduct>, kGrades> products_{};

    int page_ = 0;
    int recipesIdx_ = -1;
    std::string material_;
    int multiple_ = 0;
    TaskCountdown countdown_{"produceComplete"};
};

}  // namespace ovandrel
