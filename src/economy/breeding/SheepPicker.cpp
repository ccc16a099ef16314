/*
 * Keeps a list of candidate sheep and an index into it, and redraws the panel when either changes.
 * Candidates gathered by sheepWhere go to offer, which starts at the first; next moves the index
 * on, and refresh fills the panel from the sheep and its breed's configuration. An index of -1
 * stands for an empty list and is tested before the list is read.
 */
#include "economy/breeding/SheepPicker.h"

#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/look/SheepSprite.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

}  // namespace

void SheepPicker::setParts(const Parts& parts) {
    shown_ = parts.shown;
    name_ = parts.name;
    breed_ = parts.breed;
    portrait_ = parts.portrait;
    for (std::size_t i = 0; i < parts.stars.size(); ++i) stars_[i] = parts.stars[i];
    none_ = parts.none;
    switcher_ = parts.switcher;
}

std::vector<Handle<Sheep>> SheepPicker::sheepWhere(const std::function<bool(const Sheep&)>& test) {
    std::vector<Handle<Sheep>> found;
    for (const Handle<LiveSheep>& each : SaveData::instance().Sheeps) {
        // The cast gives null both for a handle whose sheep is gone and for a live sheep of
        // another class, so neither reaches the test.
        auto* sheep = dynamic_cast<Sheep*>(each.get());
        if (sheep && test(*sheep)) found.emplace_back(*sheep);
    }
    return found;
}

void SheepPicker::offer(std::vector<Handle<Sheep>> candidates) {
    candidates_ = std::move(candidates);
    index_ = candidates_.empty() ? -1 : 0;
    if (index_ < 0) {
        setShown(shown_, false);
        setShown(none_, true);
        return;
    }
    refresh();
}

void SheepPicker::next() {
    if (index_ < 0) return;
    // With three candidates the index runs 0, 1, 2, 0; the check above keeps the remainder from
    // dividing by zero.
    index_ = (index_ + 1) % static_cast<int>(candidates_.size());
    refresh();
}

void SheepPicker::showSwitcher(bool shown) {
    setShown(switcher_, shown);
}

Sheep* SheepPicker::current() const {
    return index_ < 0 ? nullptr : candidates_[static_cast<std::size_t>(index_)].get();
}

int SheepPicker::rank() const {
    const Sheep* sheep = current();
    return sheep ? OvandarConfig::SheepCfg()[sheep->breedName]["rank"].asInt() : 0;
}

void SheepPicker::refresh() {
    setShown(shown_, true);
    setShown(none_, false);
    const Sheep* sheep = current();
    if (!sheep) return;
    if (Label* label = name_.get()) label->setText(kNameColour + sheep->sheepName);
    if (Label* label = breed_.get()) {
        label->setText(sheep->status == Sheep::kOld ? Language::text({sheep->breedName, "old"})
                                                    : Language::text(sheep->breedName));
    }
    if (SheepSprite* portrait = portrait_.get()) portrait->Show(sheep->breedName, false);
    const int stars = OvandarConfig::SheepCfg()[sheep->breedName]["star"].asInt();
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // With 3 stars, images 0 to 2 show and 3 and 4 are hidden, which also clears stars left
        // from the sheep shown before.
        if (UiSprite* star = stars_[i].get()) star->gameObject().setActive(static_cast<int>(i) < stars);
    }
}

}  // namespace ovandrel
