/*
 * Turns one stored material into its product over server time. Enabling the panel reads the plot
 * and either resumes a running task's countdown or offers the order buttons. An order goes from a
 * picked grade button through the stock, recipe, storage and coin checks to a confirmation, then
 * to a server query whose callback pays locally and starts the countdown. Collecting is a second
 * query, refused while the countdown runs. The picked material, recipe index and quantity are
 * members because they must survive from one of these steps to the next.
 */
#include "economy/production/Workshop.h"

#include "base/NumberFormat.h"
#include "economy/buildings/BuildController.h"
#include "economy/production/Goods.h"
#include "economy/production/Warehouse.h"
#include "economy/production/WorkshopProduct.h"
#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::BuildAction;
using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kNoValue = "--";
// The lines of the workshops, as indices into the kinds: material and product.
constexpr int kWool = 0, kMilk = 1, kYarn = 2, kCloth = 3, kCheese = 4;

// What a running task makes: the next kind of its material.
std::string_view productOf(std::string_view material) {
    if (material == Workshop::pdtString[kWool]) return Workshop::pdtString[kYarn];
    if (material == Workshop::pdtString[kMilk]) return Workshop::pdtString[kCheese];
    if (material == Workshop::pdtString[kYarn]) return Workshop::pdtString[kCloth];
    // Any other kind, cloth and cheese included, falls through to wool, so the caller has a valid
    // kind to draw.
    return Workshop::pdtString[kWool];
}

}  // namespace

void Workshop::setParts(const Parts& parts) {
    workshopName_ = parts.workshopName;
    price_ = parts.price;
    duration_ = parts.duration;
    workshopStatus_ = parts.workshopStatus;
    selectedProduct_ = parts.selectedProduct;
    productSwitcher_ = parts.productSwitcher;
    produceButtons_ = parts.produceButtons;
    collectButtons_ = parts.collectButtons;
    for (std::size_t i = 0; i < parts.products.size(); ++i) {
        products_[i] = parts.products[i];
        // The position in the row is the grade and later indexes rarityString: button 0 is E,
        // button 4 is A. The pointer is dereferenced here, so none of the five may be null.
        parts.products[i]->rarity = static_cast<int>(i);
    }
}

void Workshop::awake() {
    instance_ = *this;
}

MorVaneLogin::Build Workshop::plot() {
    return BuildController::LastBuilding();
}

int Workshop::held(const std::string& code) {
    return GameServer::ItemList()[code].asInt();
}

int Workshop::GetRecipesIdx(const std::string& material) {
    const Json rows = GameServer::AlchemyRecipes();
    // The result is a position in the catalogue as it is now, and recipe() applies it to a later
    // read, so it holds only while the catalogue keeps its order.
    for (std::size_t each = 0; each < rows.size(); ++each) {
        if (rows[each]["item1"].asString() == material) return static_cast<int>(each);
    }
    return -1;
}

int Workshop::GetRecipesIdx(int rID) {
    const Json rows = GameServer::AlchemyRecipes();
    for (std::size_t each = 0; each < rows.size(); ++each) {
        if (rows[each]["rID"].asInt() == rID) return static_cast<int>(each);
    }
    return -1;
}

Json Workshop::recipe() const {
    return recipesIdx_ < 0 ? Json() : GameServer::AlchemyRecipes()[recipesIdx_];
}

void Workshop::showLine(int material, int product) {
    for (const Handle<WorkshopProduct>& each : products_) {
        if (WorkshopProduct* button = each.get()) button->showMaterial(material, product);
    }
}

void Workshop::showProduct(std::string_view kind, char grade) {
    UiSprite* sprite = selectedProduct_.get();
    if (!sprite) return;
    sprite->setSpriteName(Goods::picture(std::string(kind) + grade));
    sprite->gameObject().setActive(true);
}

void Workshop::onEnable() {
    // The state comes from the plot alone: nothing of the last plot shown carries over.
    const MorVaneLogin::Build building = plot();
    // update() ticks this countdown against whichever plot is current, and Collect() is refused
    // while it runs, so one left from another plot must end first.
    countdown_.stop();
    page_ = 0;
    material_.clear();
    setText(workshopName_, Language::text(building.type));
    // Any type but the spinning workshop is treated as the cheese kitchen, which has a single line
    // and so no switcher.
    const bool spinning = building.type == kSpinning;
    showLine(spinning ? kWool : kMilk, spinning ? kYarn : kCheese);
    setShown(productSwitcher_, spinning);
    setText(price_, kNoValue);
    setText(duration_, kNoValue);

    if (building.task != 0) {
        // The plot stores only the recipe id, so the picture is worked out from the recipe's
        // material: W001C gives W002C. With an unknown id the picture is left alone, but the
        // countdown still starts and the task can be collected.
        recipesIdx_ = GetRecipesIdx(building.rID);
        if (recipesIdx_ >= 0) {
            const std::string code = recipe()["item1"].asString();
            showProduct(productOf(Goods::kind(code)), Goods::grade(code));
        }
        StartCountDown();
        return;
    }
    // Together with the cleared material this keeps the order buttons from doing anything until a
    // grade is picked.
    recipesIdx_ = -1;
    setShown(produceButtons_, true);
    setShown(collectButtons_, false);
    if (UiSprite* sprite = selectedProduct_.get()) sprite->gameObject().setActive(false);
    setText(workshopStatus_, "");
}

void Workshop::SelectProduct(WorkshopProduct& product) {
    // The item code is the kind followed by the grade letter: material 1 and rarity 2 give P101C.
    material_ = std::string(pdtString[static_cast<std::size_t>(product.material)]) +
                rarityString[static_cast<std::size_t>(product.rarity)];
    recipesIdx_ = GetRecipesIdx(material_);
    if (recipesIdx_ >= 0) {
        const Json row = recipe();
        setText(price_, NumberFormat::N0(row["price"].asInt64()));
        setText(duration_, Language::duration(row["sec"].asInt()));
    }
    // While a task runs, the picture and the status line belong to it, so a tap then changes only
    // the price and duration shown.
    if (plot().task != 0) return;
    showProduct(pdtString[static_cast<std::size_t>(product.product)],
                rarityString[static_cast<std::size_t>(product.rarity)]);
    const int count = held(material_);
    setText(workshopStatus_,
            count > 0 ? Language::text("canMake") + "\n  " + std::to_string(count) : Language::text("noMaterial"));
}

void Workshop::SwitchProducts() {
    // Flips between page 0, wool to yarn, and page 1, yarn to cloth. The material picked earlier
    // stays picked until another button is tapped.
    page_ = 1 - page_;
    if (page_ == 1) {
        showLine(kYarn, kCloth);
    } else {
        showLine(kWool, kYarn);
    }
}

void Workshop::MakeOne() {
    if (material_.empty()) return;
    if (held(material_) > 0) {
        Make(1);
    } else {
        TextEffect::ShowRed(Language::text("notEnoughMat"));
    }
}

void Workshop::MakeTen() {
    if (material_.empty()) return;
    // Nine units are refused, not rounded down to a smaller order.
    if (held(material_) >= kTen) {
        Make(kTen);
    } else {
        TextEffect::ShowRed(Language::text("notEnoughMat"));
    }
}

void Workshop::MakeAll() {
    if (material_.empty()) return;
    // The stock is read once, so the amount tested is the amount ordered.
    if (const int count = held(material_); count > 0) {
        Make(count);
    } else {
        TextEffect::ShowRed(Language::text("notEnoughMat"));
    }
}

void Workshop::Make(int qty) {
    // Without a recipe there is nothing to make and nothing to charge.
    if (recipesIdx_ < 0) {
        TextEffect::ShowRed(Language::text("noMaterial"));
        return;
    }
    if (Warehouse::isFull()) {
        TextEffect::ShowRed(Language::text("warehouseFull"));
        return;
    }
    // The recipe's price is per unit: 25 coins for ten units make 250. OnMake() works the same
    // product out again from the recipe and multiple_.
    const ItemCost cost{InGameCurrency::coin, recipe()["price"].asInt() * qty};
    if (!SaveData::canAfford(cost)) {
        TextEffect::ShowRed(Language::text("cannotAfford"));
        return;
    }
    // The confirmation hands back only a bool, so the quantity has to wait here for
    // OnConfirmMake() and OnMake().
    multiple_ = qty;
    ConfirmationWindow::Create(Language::text("confirmProduce"), cost, bound(&Workshop::OnConfirmMake));
}

void Workshop::OnConfirmMake(bool result) {
    // Opening the panel on an idle plot while the window is up resets the index to -1, and the
    // order would then have no recipe to name.
    if (!result || recipesIdx_ < 0) return;
    Loading::Show();
    GameServer::buildQuery({BuildAction::task, plot().id, recipe()["rID"].asString(), multiple_},
                           bound(&Workshop::OnMake));
}

void Workshop::OnMake(OptionalText error, OptionalText) {
    Loading::Hide();
    if (error) return;
    // Coins leave only after the server has accepted the order, so a failed one costs nothing and
    // leaves the order buttons up.
    SaveData::pay({InGameCurrency::coin, recipe()["price"].asInt() * multiple_});
    Warehouse::UpdateSize();
    StartCountDown();
}

void Workshop::StartCountDown() {
    setShown(produceButtons_, false);
    setShown(collectButtons_, true);
    // The finish time is read from the plot, so the plot must already carry the new task when
    // OnMake() gets here.
    countdown_.start(workshopStatus_.get(), plot().taskFinish);
}

void Workshop::update() {
    countdown_.tick(time().delta(), workshopStatus_.get(), plot().taskFinish);
}

void Workshop::Collect() {
    if (countdown_.running()) return;
    Loading::Show();
    GameServer::buildQuery({BuildAction::comtask, plot().id, 0}, bound(&Workshop::OnCollect));
}

void Workshop::OnCollect(OptionalText error, OptionalText message) {
    Loading::Hide();
    if (error) return;
    Warehouse::UpdateSize();
    if (UiSprite* sprite = selectedProduct_.get()) sprite->gameObject().setActive(false);
    setText(workshopStatus_, "");
    // An absent or unreadable reply becomes an empty Json, so the panel still returns to its order
    // buttons.
    const Json reply = Json::tryParse(message.value_or("")).value_or(Json());
    const int count = reply["count"].asInt();
    const std::string item = reply["item"].asString();
    setShown(collectButtons_, false);
    setShown(produceButtons_, true);
    if (count > 0) TextEffect::QueueRed(Language::text({"getItem", item}));
}

void Workshop::Upgrade() {
    if (BuildController* controller = BuildController::instance()) controller->OpenGeneric();
}

}  // namespace ovandrel
