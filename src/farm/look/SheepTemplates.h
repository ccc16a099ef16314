#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ovandrel {

class GameObject;
class Puppet;
struct RigLook;

/// The object templates of every sheep look, "Sheep/" + template id (the breed id, its lamb and shorn ids, the old
/// sheep and the ghost), and of their portraits for panels, "SheepSprite/" + template id.
class SheepTemplates {
public:
    static constexpr std::string_view kSheep = "Sheep/";
    static constexpr std::string_view kPortrait = "SheepSprite/";

    /// What the sheep's own code puts on an object made from a sheep template, once its look is on it.
    using Extension = std::function<void(GameObject& sheep, Puppet& look)>;

    /// Registers every template with the engine's `Templates`; `extension` runs on each sheep made from them.
    static void add(Extension extension = {});

    /// The look of a template id, worked out once; none for an unknown id.
    static const RigLook* look(std::string_view templateId);
    /// The resource name of a template id's portrait.
    static std::string portraitPicture(std::string_view templateId);
};

}  // namespace ovandrel
