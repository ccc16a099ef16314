/*
 * Gives one answer for the whole list before returning; a refusal leaves earlier grants in place.
 */
#include "platform/scripted/ScriptedDevice.h"

namespace ovandrel {

void ScriptedDevice::requestPermissions(const std::vector<std::string>& permissions, Callback<bool> answer) {
    ++permissionRequests;
    if (grantWhenAsked) granted.insert(permissions.begin(), permissions.end());
    answer(grantWhenAsked);
}

}  // namespace ovandrel
