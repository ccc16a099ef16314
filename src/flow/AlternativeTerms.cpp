/*
 * Swaps a label's text once, at start, for the Chinese or English one by the language setting;
 * with another language or no label, nothing changes.
 */
#include "flow/AlternativeTerms.h"

#include "engine/GameObject.h"
#include "state/SettingData.h"
#include "ui/Label.h"

namespace ovandrel {

void AlternativeTerms::start() {
    Label* label = gameObject().getComponent<Label>();
    if (!label) return;
    const std::string& language = SystemSettings::SettingData::instance().language;
    if (language == "zh-tw")
        label->setText(Chinese);
    else if (language == "en")
        label->setText(English);
}

}  // namespace ovandrel
