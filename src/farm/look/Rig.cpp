/*
 * Turns a rig's JSON file into the rig held in memory, and looks up its parts, clips and tracks.
 * Reading goes in stages: the parts come first, then their parents, and only then the clips and
 * overlays, which name parts in the file but are stored with indices. The file names of drawings
 * are stored with the rig's folder in front. A file that is absent or malformed leaves the rig
 * empty but for its folder.
 */
#include "farm/look/Rig.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/Resources.h"

namespace ovandrel {
namespace {

constexpr std::string_view kSheepFolder = "Art/Sheep/";
constexpr std::string_view kFigureFolder = "Art/Characters/";

Vec2 vec2(const Json& pair, Vec2 otherwise = Vec2(0)) {
    if (!pair.isArray() || pair.size() != 2) return otherwise;
    return {pair[0].asFloat(), pair[1].asFloat()};
}

template <class Value, class Read>
std::vector<std::pair<float, Value>> keys(const Json& list, Read read) {
    std::vector<std::pair<float, Value>> result;
    for (const Json& key : list.elements()) result.emplace_back(key[0].asFloat(), read(key[1]));
    // The stable sort keeps the file's order among keys of the same time: keys at 0.5, 0 and 0.5
    // come out as the second, the first, the third.
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

// Leaves `parent` at -1, because the parent may not have been read yet; fill links it afterwards.
RigPart readPart(const Json& entry, const std::string& folder) {
    RigPart part;
    part.name = entry["name"].asString();
    part.order = entry["order"].asInt();
    for (const auto& [variant, file] : entry["files"].members())
        part.files.emplace_back(variant, folder + file.asString());
    part.defaultVariant = entry["default"].asString();
    part.size = vec2(entry["size"]);
    part.pivot = vec2(entry["pivot"]);
    part.position = vec2(entry["position"]);
    return part;
}

RigClip readClip(const Rig& rig, const std::string& name, const Json& entry) {
    RigClip clip;
    clip.name = name;
    clip.length = entry["length"].asFloat();
    clip.loop = entry["loop"].asBool();
    for (const auto& [partName, channels] : entry["tracks"].members()) {
        const int part = rig.partIndex(partName);
        // Skipping the track keeps `RigTrack::part` a valid index, which Puppet relies on when it
        // indexes the parts with it unchecked.
        if (part < 0) {
            logs::warning("the clip \"{}\" moves \"{}\", which the rig does not have", name, partName);
            continue;
        }
        RigTrack track;
        track.part = part;
        track.rotation = keys<float>(channels["rotation"], [](const Json& v) { return v.asFloat(); });
        track.offset = keys<Vec2>(channels["offset"], [](const Json& v) { return vec2(v); });
        // A malformed scale falls back to 1, as the 0 used for offsets would shrink the part to
        // nothing.
        track.scale = keys<Vec2>(channels["scale"], [](const Json& v) { return vec2(v, Vec2(1)); });
        track.swap = keys<std::string>(channels["swap"], [](const Json& v) { return v.asString(); });
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

std::map<std::string, RigLayoutPart> readLayout(const Json& entry) {
    std::map<std::string, RigLayoutPart> layout;
    for (const auto& [partName, change] : entry["parts"].members()) {
        RigLayoutPart& part = layout[partName];
        // The optional fields are set only for keys that the file has, which keeps a place left
        // unchanged distinct from one moved to (0, 0).
        if (change.contains("position")) part.position = vec2(change["position"]);
        if (change.contains("scale")) part.scale = vec2(change["scale"], Vec2(1));
        if (change.contains("file")) part.variant = change["file"].asString();
        part.hide = change["hide"].asBool();
    }
    return layout;
}

void readAnimator(Rig& rig, const Json& animator) {
    rig.defaultClip = animator["default"].asString();
    rig.overlayClip = animator["overlay"]["clip"].asString();
    rig.overlayEvery = vec2(animator["overlay"]["every"]);
    const Json parameters = animator["parameters"];
    // The array decides the order and `parameters` names the clips: a priority of sleep, walk puts
    // sleep's clip first wherever `parameters` lists it.
    for (const Json& parameter : animator["priority"].elements()) {
        rig.priority.emplace_back(parameter.asString(), parameters[parameter.asString()].asString());
    }
}

void readColours(Rig& rig, const Json& root) {
    for (const auto& [name, rule] : root["toneRules"].members()) {
        rig.toneRules[name] = {rule["towards"].asString(), rule["amount"].asDouble()};
    }
    for (const auto& [name, slot] : root["slots"].members()) {
        // The values go in by position and all five are strings, so reordering the fields of
        // RigSlot would mix them up without a compile error.
        rig.slots.push_back({name, slot["default"].asString(), slot["from"].asString(), slot["rule"].asString(),
                             slot["fallback"].asString()});
    }
}

// Both rigs lay their sickness overlay over the frame from the root; the sheep's file says so, the figure's leaves it
// to this.
const RigOverlay kFrameSickness{"sick", "sick.svg", Vec2(0), -1};

void readOverlays(Rig& rig, const Json& root) {
    // Only a missing key brings in the default; an `overlays` object that is present but empty
    // gives a rig with none.
    if (!root.contains("overlays")) {
        RigOverlay sick = kFrameSickness;
        sick.file = rig.folder + sick.file;
        sick.parent = rig.partIndex("root");
        rig.overlays.push_back(sick);
        return;
    }
    for (const auto& [name, entry] : root["overlays"].members()) {
        rig.overlays.push_back({name, rig.folder + entry["file"].asString(), vec2(entry["position"]),
                                rig.partIndex(entry["parent"].asString())});
    }
}

void fill(Rig& rig, const Json& root) {
    rig.canvas = vec2(root["canvas"]);
    rig.ground = vec2(root["ground"]);
    rig.facesRight = root["facing"].asString() == "right";
    rig.unitsWide = root["unitsWide"].asFloat();
    for (const Json& entry : root["parts"].elements()) rig.parts.push_back(readPart(entry, rig.folder));
    // Parents are linked in a second pass since a part may be listed before its parent: with a
    // child at 0 and its parent at 1, the child gets 1. An unknown parent name gives -1, just like
    // an empty one.
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const std::string parent = root["parts"][i]["parent"].asString();
        rig.parts[i].parent = parent.empty() ? -1 : rig.partIndex(parent);
    }
    for (const auto& [name, entry] : root["clips"].members()) rig.clips.push_back(readClip(rig, name, entry));
    for (const auto& [name, entry] : root["layouts"].members()) rig.layouts[name] = readLayout(entry);
    for (const auto& [suffix, layout] : root["templates"].members())
        rig.templates.emplace_back(suffix, layout.asString());
    for (const Json& part : root["optional"].elements()) rig.optional.push_back(part.asString());
    for (const auto& [id, folder] : root["characters"].members()) rig.characters[id] = folder.asString();
    readAnimator(rig, root["animator"]);
    readColours(rig, root);
    readOverlays(rig, root);
}

}  // namespace

const std::string* RigPart::file(std::string_view variant) const {
    for (const auto& [name, file] : files) {
        if (name == variant) return &file;
    }
    return nullptr;
}

const RigTrack* RigClip::track(int part) const {
    for (const RigTrack& each : tracks) {
        if (each.part == part) return &each;
    }
    return nullptr;
}

const Rig& Rig::sheep() {
    // Read on the first call and kept until the program ends, so references to it, such as
    // Puppet's, stay valid meanwhile. A failed read is kept as well and is not tried again.
    static const Rig rig = read(std::string(kSheepFolder), "rig.json");
    return rig;
}

const Rig& Rig::figure() {
    static const Rig rig = read(std::string(kFigureFolder), "figure.json");
    return rig;
}

Rig Rig::read(const std::string& folder, std::string_view file) {
    Rig rig;
    rig.folder = folder;
    const std::string name = folder + std::string(file);
    const auto text = Resources::read(name);
    std::string fault;
    const auto root = text ? Json::tryParse(*text, &fault) : std::nullopt;
    if (!root) {
        // A missing file leaves `fault` empty, so the message ends at the name; a fault from the
        // parser follows after a colon.
        logs::error("the rig \"{}\" could not be read{}{}", name, fault.empty() ? "" : ": ", fault);
        return rig;
    }
    fill(rig, *root);
    return rig;
}

// Among duplicate names the first part wins; -1 means there is none.
int Rig::partIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const RigClip* Rig::clip(std::string_view name) const {
    for (const RigClip& each : clips) {
        if (each.name == name) return &each;
    }
    return nullptr;
}

bool Rig::isOptional(std::string_view part) const {
    return std::find(optional.begin(), optional.end(), part) != optional.end();
}

}  // namespace ovandrel
