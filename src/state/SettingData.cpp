/*
 * Makes the one settings object on first use and shares it.
 */
#include "state/SettingData.h"

namespace ovandrel::SystemSettings {

SettingData& SettingData::instance() {
    static SettingData settings;
    return settings;
}

}  // namespace ovandrel::SystemSettings
