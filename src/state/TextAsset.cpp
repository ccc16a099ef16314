/*
 * Reads a shipped table and parses it, logging which step failed: the reading, the parsing or the
 * test for an object.
 */
#include "state/TextAsset.h"

#include <string>

#include "base/Log.h"
#include "engine/Resources.h"

namespace ovandrel {

std::optional<std::string> TextAsset::text(std::string_view name) {
    return Resources::read(std::string(name) + ".json");
}

std::optional<Json> TextAsset::object(std::string_view name) {
    const std::optional<std::string> raw = text(name);
    if (!raw) {
        logs::error("The table {} is missing", name);
        return std::nullopt;
    }
    std::string reason;
    std::optional<Json> parsed = Json::tryParse(*raw, &reason);
    if (!parsed) {
        logs::error("The table {} is not JSON: {}", name, reason);
        return std::nullopt;
    }
    // Text such as `[1, 2]` parses but is no object, so it ends here as none.
    if (!parsed->isObject()) {
        logs::error("The table {} is not a JSON object", name);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace ovandrel
