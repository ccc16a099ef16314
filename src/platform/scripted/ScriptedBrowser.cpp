/*
 * Records each address it accepts; a refused one leaves no trace.
 */
#include "platform/scripted/ScriptedBrowser.h"

namespace ovandrel {

bool ScriptedBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    opened.push_back(url);
    return true;
}

}  // namespace ovandrel
