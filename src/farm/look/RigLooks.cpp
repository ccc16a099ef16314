/*
 * Works out a look in three steps: find the data row and the layout for an id, settle the colour
 * of each slot, then let `compose` go through the rig's parts. For a part the row picks a variant,
 * the layout may change it, and either of them can hide it. Sheep take their rows from the breed
 * file, while figures use an empty row and so get the rig's defaults. The data files and the slots
 * found in drawings are kept in function statics, so changes to them on disk show only after a
 * restart.
 */
#include "farm/look/RigLooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/Resources.h"
#include "farm/look/Rig.h"

namespace ovandrel {
namespace {

constexpr std::string_view kBreeds = "Art/Sheep/breeds.json";
constexpr std::string_view kBreedTable = "Config/sheepCfg.json";
constexpr std::string_view kOutline = "#5B3A29";
constexpr std::string_view kWhiteColour = "#FFFFFF";
constexpr std::string_view kAdult = "adult";

// The parts whose drawing a breed row chooses, and the field that chooses it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kChosenBy{{
    {"body", "fleece"},
    {"pattern", "pattern"},
    {"horns", "horns"},
    {"hat", "hat"},
    {"wings", "wings"},
    {"tail", "tail"},
    {"earFront", "ears"},
    {"earBack", "ears"},
    {"eyes", "eyes"},
}};

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// A colour that is not "#RRGGBB" reads as black, with a warning.
std::array<int, 3> channels(std::string_view colour) {
    std::array<int, 3> result{0, 0, 0};
    const bool wellFormed = colour.size() == 7 && colour[0] == '#' &&
                            std::all_of(colour.begin() + 1, colour.end(),
                                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!wellFormed) {
        logs::warning("\"{}\" is no colour", colour);
        return result;
    }
    // The digit pairs start at 1, 3 and 5, so "#5B3A29" gives 91, 58 and 41.
    for (std::size_t i = 0; i < 3; ++i) {
        const char* first = colour.data() + 1 + 2 * i;
        std::from_chars(first, first + 2, result[i], 16);
    }
    return result;
}

const Json& breedRows() {
    static const Json rows = [] {
        const auto text = Resources::read(kBreeds);
        std::string fault;
        const auto parsed = text ? Json::tryParse(*text, &fault) : std::nullopt;
        if (!parsed || !parsed->isObject()) {
            logs::error("the breed looks \"{}\" could not be read{}{}", kBreeds, fault.empty() ? "" : ": ", fault);
            // With an empty object no id is found, so `sheep` returns none for each of them and
            // the error is logged only once.
            return Json::object();
        }
        return *parsed;
    }();
    return rows;
}

// The slot defaults (upper case) that a drawing holds, read once per file.
const std::vector<std::string>& slotsIn(const Rig& rig, const std::string& file) {
    static std::map<std::string, std::vector<std::string>, std::less<>> found;
    if (const auto at = found.find(file); at != found.end()) return at->second;
    // A file that cannot be read counts as empty text, and that result is kept too, so it is not
    // tried again.
    const std::string text = upper(Resources::read(file).value_or(""));
    std::vector<std::string> slots;
    for (const RigSlot& slot : rig.slots) {
        const std::string colour = upper(slot.defaultColor);
        if (text.find(colour) != std::string::npos) slots.push_back(colour);
    }
    return found.emplace(file, std::move(slots)).first->second;
}

// Goes through all variants of the part, not just the one at rest, because a clip may swap to
// another and it must have the right colours as well. Slots that keep their default are left out;
// the comparison works because both sides are in upper case.
ColorSwaps swapsFor(const Rig& rig, const RigPart& part, const RigLook& look, const ColorSwaps& colours) {
    ColorSwaps swaps;
    for (const auto& [variant, file] : part.files) {
        for (const std::string& slot : slotsIn(rig, look.resolve(file))) {
            if (const auto colour = colours.find(slot); colour != colours.end() && colour->second != slot)
                swaps.insert(*colour);
        }
    }
    return swaps;
}

// The variant a part shows for a row, or none when the row leaves it out.
std::optional<std::string> chosenVariant(const Rig& rig, const RigPart& part, const Json& row) {
    const auto chooser =
        std::find_if(kChosenBy.begin(), kChosenBy.end(), [&](const auto& entry) { return entry.first == part.name; });
    if (chooser != kChosenBy.end()) {
        const Json value = row[chooser->second];
        if (!value.isNull()) return value.asString();
        // Without a value in the row, an optional part is left out and a required one keeps its
        // default variant.
        if (rig.isOptional(part.name)) return std::nullopt;
        return part.defaultVariant;
    }
    if (rig.isOptional(part.name)) {
        // An optional part that no field chooses is drawn only if the row names it among its
        // extras, and then with its first file.
        for (const Json& extra : row["extras"].elements()) {
            if (extra.asString() == part.name && !part.files.empty()) return part.files.front().first;
        }
        return std::nullopt;
    }
    // A part without files still has its place in the rig but draws nothing.
    if (part.files.empty()) return std::nullopt;
    return part.defaultVariant;
}

bool hiddenByRow(const RigPart& part, const Json& row) {
    const auto& hidden = row["hide"].elements();
    return std::any_of(hidden.begin(), hidden.end(), [&](const Json& name) { return name.asString() == part.name; });
}

RigLook compose(const Rig& rig, std::string id, const Json& row, const std::string& layoutName,
                std::string character = {}) {
    RigLook look;
    look.id = std::move(id);
    look.character = std::move(character);
    look.layout = layoutName;
    look.opacity = row.contains("opacity") ? row["opacity"].asFloat() : 1.0f;
    const ColorSwaps colours = RigLooks::slotColours(rig, row["colors"]);
    static const std::map<std::string, RigLayoutPart> kUnchanged;
    const auto layout = rig.layouts.find(layoutName);
    // A layout that the rig does not list changes nothing, so the parts stay as the rig has them.
    const auto& changes = layout != rig.layouts.end() ? layout->second : kUnchanged;
    for (const RigPart& part : rig.parts) {
        // The entry is added before anything can skip the part: `RigLook::parts` is read by the
        // rig's part index, so parts left out need one too, with their place and an empty file.
        RigLook::Part& shown = look.parts.emplace_back();
        shown.position = part.position;
        const auto change = changes.find(part.name);
        const RigLayoutPart* changed = change != changes.end() ? &change->second : nullptr;
        if (changed && changed->position) shown.position = *changed->position;
        if (changed && changed->scale) shown.scale = *changed->scale;
        auto variant = chosenVariant(rig, part, row);
        // The layout can change the variant of a part that the row shows, but cannot bring in one
        // that the row leaves out.
        if (variant && changed && changed->variant) variant = changed->variant;
        // Hiding comes last, so it wins over any variant chosen above.
        if ((changed && changed->hide) || hiddenByRow(part, row)) variant.reset();
        if (!variant) continue;
        const std::string* file = part.file(*variant);
        if (!file) {
            logs::warning("the look \"{}\" asks for \"{}\" of \"{}\", which the rig does not have", look.id, *variant,
                          part.name);
            continue;
        }
        shown.file = look.resolve(*file);
        shown.swaps = swapsFor(rig, part, look, colours);
    }
    return look;
}

// Returns the layout name, or an empty string for an unknown id. `rowId` is a view into
// `templateId`, so it must not outlive the caller's text.
std::string layoutOf(const Rig& rig, std::string_view templateId, std::string_view& rowId) {
    const Json& rows = breedRows();
    rowId = templateId;
    // The whole id is tried first, so a row whose own name ends in a suffix is not cut short.
    if (rows.contains(templateId)) return std::string(kAdult);
    for (const auto& [suffix, layout] : rig.templates) {
        // An id that is no longer than the suffix would leave no row name.
        if (suffix.empty() || templateId.size() <= suffix.size()) continue;
        if (templateId.substr(templateId.size() - suffix.size()) != suffix) continue;
        rowId = templateId.substr(0, templateId.size() - suffix.size());
        if (rows.contains(rowId)) return layout;
    }
    return {};
}

// The old sheep and the ghost have rows of their own but are no breeds: they come in the adult layout only.
bool isBreed(std::string_view rowId) {
    static const Json table = [] {
        const auto text = Resources::read(kBreedTable);
        const auto parsed = text ? Json::tryParse(*text) : std::nullopt;
        if (!parsed) logs::error("the breed table \"{}\" could not be read", kBreedTable);
        // If the table cannot be read, no row counts as a breed and only the adult looks remain.
        return parsed.value_or(Json::object());
    }();
    return table.contains(rowId);
}

}  // namespace

std::string RigLooks::mix(std::string_view base, std::string_view target, double amount) {
    const auto from = channels(base);
    const auto to = channels(target);
    std::array<int, 3> mixed{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Half of the way from "#FF0000" to "#FFFFFF" takes green and blue to 127.5, which rounds
        // to 128, so the result is "#FF8080". An amount outside 0 to 1 overshoots and is clamped.
        const double value = from[i] + (to[i] - from[i]) * amount;
        mixed[i] = std::clamp(static_cast<int>(std::nearbyint(value)), 0, 255);
    }
    return fmt::format("#{:02X}{:02X}{:02X}", mixed[0], mixed[1], mixed[2]);
}

ColorSwaps RigLooks::slotColours(const Rig& rig, const Json& colors) {
    std::map<std::string, std::string, std::less<>> bySlot;
    // Base slots are settled in a pass of their own, so that a tone may stand before its base in
    // the rig's list.
    for (const RigSlot& slot : rig.slots) {
        if (!slot.rule.empty()) continue;
        std::string colour = colors[slot.name].optString().value_or("");
        // The row's own colour comes first, then that of the fallback slot, then the slot's
        // default.
        if (colour.empty() && !slot.fallback.empty()) colour = colors[slot.fallback].optString().value_or("");
        bySlot[slot.name] = upper(colour.empty() ? slot.defaultColor : colour);
    }
    ColorSwaps result;
    for (const RigSlot& slot : rig.slots) {
        std::string colour = bySlot[slot.name];
        if (!slot.rule.empty()) {
            // A rule that the rig does not know mixes by 0, which leaves the base colour as it is.
            const auto rule = rig.toneRules.find(slot.rule);
            const std::string_view target =
                rule == rig.toneRules.end() || rule->second.first == "white" ? kWhiteColour : kOutline;
            colour = mix(bySlot[slot.from], target, rule != rig.toneRules.end() ? rule->second.second : 0);
        }
        // Keyed by the default colour in upper case, the form in which `slotsIn` reports what a
        // drawing holds.
        result[upper(slot.defaultColor)] = colour;
    }
    return result;
}

std::optional<RigLook> RigLooks::sheep(std::string_view templateId) {
    const Rig& rig = Rig::sheep();
    std::string_view rowId;
    const std::string layout = layoutOf(rig, templateId, rowId);
    if (layout.empty()) return std::nullopt;
    // Only breeds come in the other layouts; a suffix on any other row makes an unknown id.
    if (layout != kAdult && !isBreed(rowId)) return std::nullopt;
    const Json row = breedRows()[rowId];
    return compose(rig, std::string(templateId), row, layout);
}

const std::vector<std::string>& RigLooks::sheepTemplateIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const auto& [rowId, row] : breedRows().members()) {
            for (const auto& [suffix, layout] : Rig::sheep().templates) {
                // Uses the same rule as `sheep`, so the list and the lookup must change together.
                if (suffix.empty() || isBreed(rowId)) all.push_back(rowId + suffix);
            }
        }
        return all;
    }();
    return ids;
}

std::optional<RigLook> RigLooks::figure(std::string_view characterId) {
    const Rig& rig = Rig::figure();
    const auto folder = rig.characters.find(characterId);
    if (folder == rig.characters.end()) return std::nullopt;
    static const Json kPlainRow = Json::object();
    return compose(rig, std::string(characterId), kPlainRow, std::string(kAdult), folder->second);
}

}  // namespace ovandrel
