#pragma once

#include <optional>
#include <string_view>

#include "base/Json.h"

namespace ovandrel {

/// The JSON tables shipped with the game, by their resource name without an extension ("Config/sheepCfg",
/// "Text/en"): the file is that name with ".json" under the resource folder.
class TextAsset {
public:
    /// The raw text, or none when the resource is missing or unreadable.
    static std::optional<std::string> text(std::string_view name);
    /// The table as a JSON object, or none, with the reason logged as a fault of the installation, when it is
    /// missing, does not parse or is no object.
    static std::optional<Json> object(std::string_view name);
};

}  // namespace ovandrel
