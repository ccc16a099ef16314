#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class GameObject;
class Sprite;
class UiSprite;

/// Dresses the farm: the season's look that the texts announce (winter, or the new year), and the decorations and
/// the farm character that the player has chosen. Choosing the decoration already in place takes it off again.
class SnowPlacer : public MBehaviour {
public:
    /// What the text "evnt" says in a season with a look of its own.
    static constexpr std::string_view kWinter = "xmas";
    static constexpr std::string_view kNewYear = "cny";
    /// The object templates of the pots, fences, grounds and statues are this folder and the decoration's id; the
    /// winter's snow is "snow" in it.
    static constexpr std::string_view kTemplates = "Decorations/";
    static constexpr std::string_view kSnow = "snow";
    /// The fence that takes the place of the farm's own; the ground that goes with the winter bushes.
    static constexpr std::string_view kOwnFenceReplaced = "FENCE02";
    static constexpr std::string_view kWinterGround = "GROUND01";
    static constexpr std::string_view kBlossomTree = "TREE05";

    static SnowPlacer* instance() { return instance_.get(); }
    /// The ending of the chosen farm character's lines and texts: "" for the farm's own keeper.
    static inline std::string CharSuffix;

    // The scene's own dressing, set by the scene.

    std::vector<Handle<Sprite>> p1;  ///< the farm's trees
    std::vector<Handle<Sprite>> p5;  ///< the farm's bushes
    std::string xmasTree;
    std::string xmasBush;
    /// The tree styles, "TREE01" to "TREE07".
    std::array<std::string, 7> trees;
    Handle<GameObject> sakura;
    Handle<GameObject> firecracker;
    /// The farm's own fence.
    std::vector<Handle<GameObject>> oriFence;
    /// Where the farm character's portrait shows: the speaker of the farm's lines.
    Handle<UiSprite> portrait;
    /// The figures of the characters that can be chosen, by character id.
    std::map<std::string, Handle<GameObject>, std::less<>> figures;

    void SetPot(std::string_view potID, bool save);
    void SetTree(std::string_view treeID, bool save);
    void SetFence(std::string_view fenceID, bool save);
    void SetGround(std::string_view groundID, bool save);
    void SetStatue(std::string_view statueID, bool save);
    void SetCharacter(std::string_view characterID, bool save);

    /// The portrait of a character id; the farm's own keeper's for "" and for an id that names no character.
    static std::string portraitOf(std::string_view characterID);

    GameObject* pot() const { return pot_.get(); }
    GameObject* ground() const { return ground_.get(); }
    GameObject* fence() const { return fence_.get(); }
    GameObject* statue() const { return statue_.get(); }
    GameObject* character() const { return character_.get(); }
    const std::string& origTree() const { return origTree_; }
    const std::string& origBush() const { return origBush_; }

protected:
    void awake() override;
    void start() override;

private:
    void applySeason();
    /// Takes off or puts on one placed decoration, and stores the choice when it is the player's.
    void place(Handle<GameObject>& placed, std::string& active, std::string_view id, bool save);
    static std::string choose(std::string& active, std::string_view id, bool save);
    static void store(std::string& active, const std::string& id, bool save);
    void dressBushes(std::string_view groundID);

    static inline Handle<SnowPlacer> instance_;

    Handle<GameObject> pot_;
    Handle<GameObject> ground_;
    Handle<GameObject> fence_;
    Handle<GameObject> statue_;
    Handle<GameObject> character_;
    std::string origTree_;
    std::string origBush_;
};

}  // namespace ovandrel
