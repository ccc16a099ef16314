#include "scenes/TextEffectTemplate.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "scenes/Theme.h"
#include "scenes/WidgetTemplates.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

// Narrower than the narrowest screen, with room for the outline.
constexpr Vec2 kFloatingBox{660, 170};
constexpr float kFloatingOutline = 6;
// The notice line runs on a plate of its own just below the red texts, clear of the display's top band and of
// the round buttons down both sides; two lines at most.
constexpr Vec2 kNoticeBox{420, 84};
constexpr float kNoticeGap = 8;
constexpr float kRedTextBottom = (RedText::kScreenShare.y - 0.5f) * Screen::kDesignSize.y - kFloatingBox.y / 2;
constexpr float kNoticeHeight = kRedTextBottom - kNoticeGap - kNoticeBox.y / 2 - TextEffect::kNoticePlateMargin.y;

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
    GameObject& plate = GameObject::create("noticePlate", service.transform());
    plate.transform().setLocalPosition({0, kNoticeHeight, 0});
    UiSprite& backing = Theme::sprite(plate, "pill", kNoticeBox);
    GameObject& line = GameObject::create("noticeLabel", service.transform());
    line.transform().setLocalPosition({0, kNoticeHeight, 0});
    Label& notice = line.addComponent<Label>();
    notice.setSize(kNoticeBox);
    notice.setFontSize(Theme::kBodyText);
    notice.setOverflow(Overflow::shrinkContent);
    TextEffect& effect = service.addComponent<TextEffect>();
    effect.setParts(nullptr, notice, WidgetTemplates::kFloatingText);
    effect.setNoticePlate(backing);
}

}  // namespace ovandrel
