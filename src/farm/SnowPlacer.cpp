/*
 * Dresses the farm in the season's look and the player's chosen decorations. The scene's own tree
 * and bush pictures are kept in awake, so that a later choice can return to them; start then
 * applies the season and replays the saved choices without saving. Each setter passes its id
 * through choose, shows the result and hands it to store, which writes only when asked to save.
 * Pot, statue, fence and ground are spawned from templates, while trees are repainted and
 * characters shown or hidden.
 */
#include "farm/SnowPlacer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/FeedBowl.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

constexpr std::string_view kSeasonKey = "evnt";
constexpr std::string_view kPortraits = "Art/Characters/Portraits/";
constexpr std::string_view kTreePrefix = "TREE0";
// The new year's feeder is a box of treats in place of the bowl.
constexpr std::string_view kNewYearBowl = "Art/Item/foodbox.svg";

struct FarmCharacter {
    std::string_view id;
    std::string_view suffix;
    std::string_view portrait;
};

// The first row is the farm's own keeper, who walks nowhere.
constexpr std::array kCharacters{
    FarmCharacter{"", "", "luna"},
    FarmCharacter{"CHAR_ALEX", "-A", "alex"},
    FarmCharacter{"CHAR_ED", "-B", "edward"},
    FarmCharacter{"CHAR_CH", "-C", "charlotte"},
};

// Any id without a row of its own is treated as the first row.
const FarmCharacter& characterOf(std::string_view id) {
    const auto found =
        std::find_if(kCharacters.begin(), kCharacters.end(), [&](const auto& row) { return row.id == id; });
    return found == kCharacters.end() ? kCharacters.front() : *found;
}

/// The style's place among the tree styles; none for an id that names no style.
int treeIndex(std::string_view id, std::size_t styles) {
    // Exactly one character may follow the prefix: "TREE03" gives index 2, while "TREE00" gives
    // -1, like an index past the last style.
    if (id.size() != kTreePrefix.size() + 1 || !id.starts_with(kTreePrefix)) return -1;
    const int index = id.back() - '1';
    return index >= 0 && index < static_cast<int>(styles) ? index : -1;
}

void paint(const std::vector<Handle<Sprite>>& sprites, const std::string& picture) {
    for (const Handle<Sprite>& sprite : sprites) {
        if (sprite) sprite->setPicture(picture);
    }
}

}  // namespace

std::string SnowPlacer::portraitOf(std::string_view characterID) {
    return std::string(kPortraits) + std::string(characterOf(characterID).portrait) + ".svg";
}

void SnowPlacer::awake() {
    instance_ = this;
    // Taken before start can repaint them; the first sprite's picture stands for the whole group.
    if (!p1.empty() && p1.front()) origTree_ = p1.front()->picture();
    if (!p5.empty() && p5.front()) origBush_ = p5.front()->picture();
}

void SnowPlacer::start() {
    // The season goes first so that a saved tree or ground paints over it; with none saved, the
    // season's pictures stay.
    applySeason();
    const SaveData& data = SaveData::instance();
    // Copies: the setters store into the same fields.
    const std::string pot = data.activePot, tree = data.activeTree, fence = data.activeFence,
                      ground = data.activeGround, statue = data.activeStatue, character = data.activeCharacter;
    if (!pot.empty()) SetPot(pot, false);
    if (!tree.empty()) SetTree(tree, false);
    if (!fence.empty()) SetFence(fence, false);
    if (!ground.empty()) SetGround(ground, false);
    if (!statue.empty()) SetStatue(statue, false);
    if (!character.empty()) SetCharacter(character, false);
}

void SnowPlacer::applySeason() {
    const std::string season = Language::text(kSeasonKey);
    FeedBowl::setPicture(std::string(season == kNewYear ? kNewYearBowl : FeedBowl::kPicture));
    if (season == kWinter) {
        paint(p1, xmasTree);
        paint(p5, xmasBush);
        Templates::instantiate(std::string(kTemplates) + std::string(kSnow));
    } else if (season == kNewYear) {
        if (firecracker) firecracker->setActive(true);
    }
}

std::string SnowPlacer::choose(std::string& active, std::string_view id, bool save) {
    // Picking the active id again takes it off; without save the id passes unchanged, so start can
    // replay the saved ids without switching them off.
    return save && id == active ? std::string() : std::string(id);
}

void SnowPlacer::store(std::string& active, const std::string& id, bool save) {
    if (!save) return;
    active = id;
    SaveData::save();
}

void SnowPlacer::place(Handle<GameObject>& placed, std::string& active, std::string_view id, bool save) {
    // The old one goes even if the new id turns out to name nothing.
    if (placed) placed->destroy();
    placed = nullptr;
    const std::string chosen = choose(active, id, save);
    const std::string path = std::string(kTemplates) + chosen;
    // An id that names no decoration leaves the farm as it is without one.
    if (!chosen.empty() && Templates::has(path)) placed = Templates::instantiate(path);
    store(active, chosen, save);
}

void SnowPlacer::SetPot(std::string_view potID, bool save) {
    place(pot_, SaveData::instance().activePot, potID, save);
}

void SnowPlacer::SetStatue(std::string_view statueID, bool save) {
    place(statue_, SaveData::instance().activeStatue, statueID, save);
}

void SnowPlacer::SetFence(std::string_view fenceID, bool save) {
    std::string& active = SaveData::instance().activeFence;
    place(fence_, active, fenceID, save);
    // When saving, place has already updated active, so it holds the outcome after a switch-off,
    // which fenceID does not. The own fence hides only if the replacing one was really made.
    const bool ownShows = (save ? active : std::string(fenceID)) != kOwnFenceReplaced || !fence_;
    for (const Handle<GameObject>& part : oriFence) {
        if (part) part->setActive(ownShows);
    }
}

void SnowPlacer::SetGround(std::string_view groundID, bool save) {
    std::string& active = SaveData::instance().activeGround;
    place(ground_, active, groundID, save);
    dressBushes(save ? active : groundID);
}

void SnowPlacer::dressBushes(std::string_view groundID) {
    // Any ground but the winter one brings back the scene's own bushes, even over the season's.
    paint(p5, groundID == kWinterGround ? xmasBush : origBush_);
}

void SnowPlacer::SetTree(std::string_view treeID, bool save) {
    std::string& active = SaveData::instance().activeTree;
    const std::string chosen = choose(active, treeID, save);
    const int style = treeIndex(chosen, trees.size());
    // An empty or unknown style shows the scene's own trees again.
    paint(p1, style < 0 ? origTree_ : trees[static_cast<std::size_t>(style)]);
    if (sakura) sakura->setActive(chosen == kBlossomTree);
    store(active, chosen, save);
}

void SnowPlacer::SetCharacter(std::string_view characterID, bool save) {
    // A figure is only hidden, since figures keeps it for the next time it is chosen.
    if (character_) character_->setActive(false);
    character_ = nullptr;
    std::string& active = SaveData::instance().activeCharacter;
    const std::string chosen = choose(active, characterID, save);
    const FarmCharacter& row = characterOf(chosen);
    CharSuffix = std::string(row.suffix);
    // The keeper's row has no id and so shows no figure.
    if (const auto figure = figures.find(row.id); !row.id.empty() && figure != figures.end() && figure->second) {
        character_ = figure->second;
        character_->setActive(true);
    }
    if (portrait) portrait->setSpriteName(portraitOf(chosen));
    store(active, chosen, save);
}

}  // namespace ovandrel
