#pragma once

#include <array>
#include <functional>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class Label;
class Sheep;
class SheepSprite;
class UiSprite;

/// Offers a panel's sheep one at a time: the sheep's portrait, name, breed and stars, a button that steps on to the
/// next one, and a notice when there is none to offer. The altar offers one row of sheep; the breeding room a row
/// of rams and a row of ewes.
class SheepPicker : public Component {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kNameColour = "[000000]";

    struct Parts {
        /// Holds what is shown of the sheep; hidden when there is none.
        GameObject& shown;
        Label& name;
        Label& breed;
        SheepSprite& portrait;
        std::array<UiSprite*, kStars> stars;
        /// The notice shown instead when there is none.
        GameObject& none;
        GameObject& switcher;
    };
    void setParts(const Parts& parts);

    /// The live sheep, in the order of the farm's list, that pass `test`.
    static std::vector<Handle<Sheep>> sheepWhere(const std::function<bool(const Sheep&)>& test);

    /// Offers these sheep and shows the first, or the notice when there are none.
    void offer(std::vector<Handle<Sheep>> candidates);
    /// Steps on to the next sheep, from the last back to the first; nothing when none is offered.
    void next();
    void showSwitcher(bool shown);
    /// Shows the switch button when there are two sheep or more to step through.
    void showSwitcherForChoice() { showSwitcher(candidates_.size() >= 2); }

    /// The sheep shown; none when none is offered or it is gone.
    Sheep* current() const;
    int index() const { return index_; }
    std::size_t count() const { return candidates_.size(); }
    /// The breed table's rank of the sheep shown; 0 when none.
    int rank() const;

private:
    void refresh();

    std::vector<Handle<Sheep>> candidates_;
    int index_ = -1;
    Handle<GameObject> shown_;
    Handle<Label> name_;
    Handle<Label> breed_;
    Handle<SheepSprite> portrait_;
    std::array<Handle<UiSprite>, kStars> stars_{};
    Handle<GameObject> none_;
    Handle<GameObject> switcher_;
};

}  // namespace ovandrel
