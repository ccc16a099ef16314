#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"
#include "farm/look/RigLook.h"

namespace ovandrel {

class Json;
class Rig;

/// Works out the looks of the sheep from their breed rows (`breeds.json`, read once) and of the walking characters:
/// which drawing each part shows, in which layout, in which colours.
class RigLooks {
public:
    /// The look of a sheep template id: a breed id for the adult, with the rig's suffixes for the lamb and the shorn
    /// sheep, or a row that is no breed (the old sheep, the ghost). None for an unknown id.
    static std::optional<RigLook> sheep(std::string_view templateId);
    /// Every template id that `sheep` knows, rows in file order, each row's layouts in the rig's order.
    static const std::vector<std::string>& sheepTemplateIds();
    /// The look of a character of the figure rig by its id ("CHAR_ALEX"); none for an unknown one.
    static std::optional<RigLook> figure(std::string_view characterId);

    /// The colour of every slot of `rig` for a row's base colours, default to colour; tones follow their bases.
    static ColorSwaps slotColours(const Rig& rig, const Json& colors);
    /// `base` mixed `amount` of the way towards `target`, per channel, rounded half to even.
    static std::string mix(std::string_view base, std::string_view target, double amount);
};

}  // namespace ovandrel
