#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Math.h"
#include "scenes/Theme.h"

namespace ovandrel {

class Camera;
class GameObject;
class Scene;
class TextInput;
class Transform;
class UiSprite;

/// The pieces that every scene of the game is laid out with, beyond the theme's panels and buttons.
class SceneParts {
public:
    /// The longest name a player may give a farm, in characters.
    static constexpr std::size_t kNameLimit = 16;

    /// The interface camera of a scene and the root of its interface, drawn by it.
    struct Interface {
        Camera& camera;
        GameObject& root;
    };
    static Interface interface(Scene& scene, std::string name, Color background);

    /// An empty holder called `name` at `at`, for the parts laid out under it.
    static GameObject& placed(Transform& parent, std::string name, Vec2 at);

    /// A picture from the art folder, `width` units wide at its own proportions.
    static UiSprite& picture(Transform& parent, std::string name, std::string file, Vec2 at, float width);

    /// The widest interface that the game fills, 3:4; a wider screen gets bars.
    static constexpr Vec2 kWidestScreen{960, 1280};
    /// The title's meadow, drawn back to front across the widest screen, under the title, the story and the loading.
    static void titleBackdrop(Transform& root);

    /// The busy overlay of the scene, from its template: a dimmed screen with the word and its dots, over every touch.
    static void loadingOverlay(Transform& root);
    /// A piece of the theme's art at `size`, under a holder called `name` that places it.
    static UiSprite& well(Transform& parent, std::string name, Vec2 size, std::string_view piece);

    /// The notice line and the floating texts, kept across scenes; made once, and again after a restart.
    static void noticeService();

    /// A white box that the player types a line into, at `at`, with `hint` while it is empty.
    static TextInput& inputBox(Transform& parent, std::string name, Vec2 size, Vec2 at, std::string hint = {});

    /// A text in the theme's face at `at`, showing the text of `key` in the player's language.
    static Label& text(Transform& parent, std::string name, std::string key, float size, Vec2 box, Vec2 at,
                       bool onColour = false);
    /// Keeps `label` showing the text of `key` in the player's language.
    static void localize(Label& label, std::string key);

    /// The sizes of the panels that the title's and the system's screens open over the game: a sheet with fields, an
    /// alert of a few lines, the width of what lies in them and the height of a box to type into.
    static constexpr Vec2 kSheetSize{600, 640};
    static constexpr Vec2 kAlertSize{600, 460};
    static constexpr float kSheetInner = 520;
    static constexpr Vec2 kInputBox{kSheetInner, 80};
    /// A theme panel called `name`, hidden until something opens it, titled with the text of `titleKey` (none for a
    /// title set later), and with a close button when `closable`.
    static Theme::PanelParts hiddenPanel(Transform& root, const char* name, Vec2 size, const char* titleKey,
                                         bool closable);

    /// How long a task takes, at `at`: a clock and the time to its right, written on the label returned.
    static Label& duration(Transform& parent, Vec2 at);

    /// The look of a theme button at `at`, labelled with the text of `key`, for a button of the game's own kind.
    static Theme::FaceParts face(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size,
                                 std::string key, Vec2 at);
    /// A theme button at `at`, labelled with the text of `key`.
    static Theme::ButtonParts button(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size,
                                     std::string key, Vec2 at);
};

}  // namespace ovandrel
