/*
 * `failure` decides both outcomes: while it holds text, the picture is not kept and the text goes
 * to `done` before the call returns.
 */
#include "platform/scripted/ScriptedSharing.h"

namespace ovandrel {

void ScriptedSharing::saveToGallery(const RgbaImage& picture, const std::string& name, Done done) {
    if (failure.empty()) gallery.push_back({picture, name});
    done(failure);
}

void ScriptedSharing::share(const RgbaImage& picture, Done done) {
    if (failure.empty()) shared.push_back({picture, {}});
    done(failure);
}

}  // namespace ovandrel
