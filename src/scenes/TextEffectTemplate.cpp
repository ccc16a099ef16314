#include "scenes/TextEffectTemplate.h"

#include "engine/GameObject.h"
#include "scenes/Theme.h"
#include "scenes/WidgetTemplates.h"
#include "ui/UiRoot.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

// Narrower than the narrowest screen, with room for the outline.
constexpr Vec2 kFloatingBox{660, 170};
constexpr float kFloatingOutline = 6;
// The notice line runs above the red texts, clear of both and of the panels' own words below the banner.
constexpr Vec2 kNoticeBox{660, 64};
constexpr float kNoticeHeight = 505;

}  // namespace

void TextEffectTemplate::buildFloatingText(GameObject& text) {
    Label& label = text.addComponent<Label>();
    label.setSize(kFloatingBox);
    label.setFontSize(RedText::kFontSize);
    label.setOverflow(Overflow::shrinkContent);
    label.setOutline(kFloatingOutline, Theme::kOutline);
}

void TextEffectTemplate::build(GameObject& service) {
    service.addComponent<UiRoot>().setSortingOrder(WidgetTemplates::kTextsOrder);
    GameObject& line = GameObject::create("noticeLabel", service.transform());
    line.transform().setLocalPosition({0, kNoticeHeight, 0});
    Label& notice = line.addComponent<Label>();
    notice.setSize(kNoticeBox);
    notice.setFontSize(Theme::kBodyText);
    notice.setOutline(Theme::kTextOutline, Theme::kCream);
    service.addComponent<TextEffect>().setParts(nullptr, notice, WidgetTemplates::kFloatingText);
}

}  // namespace ovandrel
