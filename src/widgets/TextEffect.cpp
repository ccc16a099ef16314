/*
 * Shows a notice line fed from a list, and floating labels taken in turn from a set made
 * beforehand. The static calls find the living service through `_instance`, start a routine on it
 * and return, and without a service they do nothing. Floating texts also need `setParts` to have
 * made the labels. Their routines run a way in, a stay and a way out, each way as one `Phase`, and
 * check the label after each wait, since it may be destroyed meanwhile.
 */
#include "widgets/TextEffect.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "server/GameServer.h"
#include "ui/Label.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"

namespace ovandrel {

/// One phase of a floating text under way: each present tween with its own timer, absent ones done at once.
struct TextEffect::Phase {
    // A present tween starts its timer at 0; an absent one keeps the default of 1, which is how
    // `running` and `step` pass over it. Colour and scale take their start values here, while the
    // position waits for the first `step`, which is given the base.
    Phase(const TextEffectPackage& effect, Label& label, Vec3 from, Vec3 to) : effect(effect), from(from), to(to) {
        if (effect.color) {
            colorTimer = 0;
            label.setColor(effect.color->startColor);
        }
        if (effect.scale) {
            scaleTimer = 0;
            label.transform().setLocalScale(Vec3(effect.scale->startScale));
        }
        if (effect.position) positionTimer = 0;
    }

    bool running() const { return colorTimer < 1 || scaleTimer < 1 || positionTimer < 1; }

    /// Advances every tween by one frame; the position is the blended offset added to `base`.
    void step(Label& label, float dt, Vec3 base) {
        // The timer moves before the blend, so the step that reaches 1 still writes. At speed 3.8
        // with frames of 0.1 seconds it goes 0.38, 0.76, 1.14, three steps in all. A timer below 1
        // also means the tween is present, so the optional may be read.
        if (colorTimer < 1) {
            colorTimer += dt * effect.color->speed;
            label.setColor(lerp(effect.color->startColor, effect.color->endColor, colorTimer));
        }
        if (scaleTimer < 1) {
            scaleTimer += dt * effect.scale->speed;
            label.transform().setLocalScale(Vec3(lerp(effect.scale->startScale, effect.scale->endScale, scaleTimer)));
        }
        if (positionTimer < 1) {
            positionTimer += dt * effect.position->speed;
            label.transform().setLocalPosition(base + lerp(from, to, positionTimer));
        }
    }

    TextEffectPackage effect;
    Vec3 from;
    Vec3 to;
    float colorTimer = 1;
    float scaleTimer = 1;
    float positionTimer = 1;
};

// The template path must be stored before `makeLabels` reads it. The notice line starts at alpha 0
// and stays unseen until `fadeNotice` raises it.
void TextEffect::setParts(const Camera* cam, Label& noticeLabel, std::string templatePath) {
    Cam = cam ? Handle<const Camera>(*cam) : Handle<const Camera>();
    _noticeLabel = noticeLabel;
    labelTemplate = std::move(templatePath);
    noticeLabel.setAlpha(0);
    makeLabels();
}

void TextEffect::setNoticePlate(UiSprite& plate) {
    _noticePlate = plate;
    plate.setAlpha(0);
}

void TextEffect::awake() {
    _instance = *this;
    engine().scenes().keepAcrossLoads(gameObject());
    // What the game's servers push to the player reads on the notice line, for as long as the service lives.
    MorVaneLogin::GameServer::pushNotice().connect(bound(&TextEffect::pushed));
}

void TextEffect::pushed(const std::string& body) {
    Notice(body);
}

void TextEffect::makeLabels() {
    // Setting the parts again replaces the labels, so the earlier objects are destroyed first; a
    // handle may already be empty.
    for (const Handle<Label>& each : _labels) {
        if (each) each->gameObject().destroy();
    }
    _labels.clear();
    for (int i = 0; i < MaxTextCount; ++i) {
        GameObject* made = Templates::instantiate(labelTemplate, Vec3(0), &transform());
        Label* label = made ? made->getComponentInChildren<Label>(true) : nullptr;
        // A template that cannot be made or holds no label is passed over, so `_labels` can be
        // shorter than `MaxTextCount`.
        if (!label) continue;
        made->setActive(false);
        _labels.emplace_back(*label);
    }
}

void TextEffect::onDestroy() {
    // Another service may have taken over `_instance` since, and the end of this one must not cut
    // that one off.
    if (_instance.get() == this) _instance = {};
}

void TextEffect::Release() {
    if (TextEffect* service = instance()) service->gameObject().destroy();
}

void TextEffect::Notice(const std::string& txt) {
    TextEffect* service = instance();
    if (!service) return;
    service->noticeString.push_back(kNoticeColour + txt);
    // The list doubles as the sign that a routine is reading it, since `playNotice` clears it
    // after the last line. A size of 1 means it was empty, so a routine is started; a second line
    // added right after makes it 2 and only joins the list.
    if (service->noticeString.size() == 1) service->startRoutine(service->playNotice());
}

Routine TextEffect::fadeNotice(bool in) {
    Label* label = _noticeLabel.get();
    if (!label) co_return;
    float timer = 0;
    while (timer < 1) {
        // At speed 8 the fade takes an eighth of a second. The last frame may carry the timer past
        // 1, for example to 1.1, and the clamp makes the alpha end at exactly 1 or 0.
        timer += time().delta() * kNoticeFadeSpeed;
        const float alpha = in ? clamp01(timer) : 1 - clamp01(timer);
        label->setAlpha(alpha);
        if (UiSprite* plate = _noticePlate.get()) plate->setAlpha(alpha);
        co_await nextFrame();
    }
}

void TextEffect::showNotice(const std::string& line) {
    Label* label = _noticeLabel.get();
    if (!label) return;
    // The text is set before the layout is read, because the plate must fit the new line and not
    // the one before it.
    label->setText(line);
    UiSprite* plate = _noticePlate.get();
    if (!plate) return;
    const TextLayout& set = label->layout();
    float widest = 0;
    for (const TextLayout::Line& each : set.lines) widest = std::max(widest, each.width);
    const Vec2 text{widest, set.lineHeight * static_cast<float>(set.lines.size())};
    plate->setSize(text / set.pixelsPerUnit + 2.0f * kNoticePlateMargin);
}

Routine TextEffect::playNotice() {
    // The first line is set before the fade, which would otherwise bring in the previous text; the
    // loop then sets it once more at index 0.
    showNotice(noticeString.front());
    co_await fadeNotice(true);
    // Lines that come meanwhile join the list; each is read again as the loop reaches it. By index, since the list
    // grows while the loop waits, which a range loop does not survive.
    for (std::size_t i = 0; i < noticeString.size(); ++i) {  // NOLINT(modernize-loop-convert)
        showNotice(noticeString[i]);
        co_await seconds(kNoticeSeconds);
    }
    noticeString.clear();
    co_await fadeNotice(false);
}

void TextEffect::place(Label& label, Vec3 screenPos) const {
    if (const Camera* camera = Cam.get()) {
        label.transform().setPosition(camera->screenToWorldPoint(screenPos));
    } else if (const UiRoot* root = UiRoot::of(gameObject())) {
        // The labels are made under this service's transform, so the interface point is taken back
        // into the service's own units and set as a local position. With neither a camera nor a
        // root the label stays where it was.
        const Vec2 point = UiRoot::toInterface(gameObject()).inverse()(root->screenToInterface(Vec2(screenPos)));
        label.transform().setLocalPosition({point, 0});
    }
}

Label* TextEffect::take(const std::string& txt, int fontSize) {
    TextEffect* service = instance();
    if (!service || service->_labels.empty()) return nullptr;
    // The index wraps by the real number of labels, which may be below `MaxTextCount`, and `idx`
    // outlives a service: 7 with five labels gives 2.
    const std::size_t at = static_cast<std::size_t>(idx) % service->_labels.size();
    // Moves on before the label is checked, so a destroyed label costs one text and does not hold
    // up the ring. With ten labels the eleventh text uses the first one's label again.
    idx = (idx + 1) % service->MaxTextCount;
    Label* label = service->_labels[at].get();
    if (!label) return nullptr;
    label->setFontSize(static_cast<float>(fontSize));
    label->setText(txt);
    return label;
}

Label* TextEffect::launch(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                          float stayTime, const TextEffectPackage& outEffect, bool queued) {
    Label* label = take(txt, fontSize);
    if (!label) return nullptr;
    TextEffect& service = *instance();
    service.place(*label, screenPos);
    float delay = 0;
    if (queued) {
        // `queueTime` is when the last queued text will have ended. A red text lasts about 0.26 +
        // 0.7 + 0.33, or 1.3 seconds, so two queued at time 10 on an idle queue get delays of 0
        // and 1.3 and leave it at 12.6. A time already past gives no delay.
        const double now = time().now();
        const double total = inEffect.duration() + stayTime + outEffect.duration();
        const double wait = queueTime - now;
        delay = wait > 0 ? static_cast<float>(wait) : 0;
        queueTime = now + delay + total;
    }
    service.startRoutine(service.playLabel(*label, inEffect, stayTime, outEffect, delay));
    return label;
}

void TextEffect::PlayAndForget(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                               float stayTime, const TextEffectPackage& outEffect) {
    launch(txt, fontSize, screenPos, inEffect, stayTime, outEffect, false);
}

void TextEffect::PlayOnQueueAndForget(const std::string& txt, int fontSize, Vec3 screenPos,
                                      const TextEffectPackage& inEffect, float stayTime,
                                      const TextEffectPackage& outEffect) {
    launch(txt, fontSize, screenPos, inEffect, stayTime, outEffect, true);
}

// The label still belongs to the service, whose routine goes on changing it and hides it at the
// end. The result is null when there is no service or no label to use.
Label* TextEffect::Play(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                        float stayTime, const TextEffectPackage& outEffect) {
    return launch(txt, fontSize, screenPos, inEffect, stayTime, outEffect, false);
}

Label* TextEffect::PlayOnQueue(const std::string& txt, int fontSize, Vec3 screenPos, const TextEffectPackage& inEffect,
                               float stayTime, const TextEffectPackage& outEffect) {
    return launch(txt, fontSize, screenPos, inEffect, stayTime, outEffect, true);
}

namespace {

// Worked out on each call, so it follows the screen's present size: 1000 by 2000 gives the point
// 500, 1600.
Vec3 redPoint() {
    return {Screen::size() * RedText::kScreenShare, 0};
}

}  // namespace

void TextEffect::ShowRed(const std::string& txt) {
    PlayAndForget(txt, static_cast<int>(RedText::kFontSize), redPoint(), RedText::in(), RedText::kStay, RedText::out());
}

void TextEffect::QueueRed(const std::string& txt) {
    PlayOnQueueAndForget(txt, static_cast<int>(RedText::kFontSize), redPoint(), RedText::in(), RedText::kStay,
                         RedText::out());
}

// The packages come by value and the label by handle, because the routine outlives the call that
// started it and a reference could dangle after the first wait.
Routine TextEffect::playLabel(Handle<Label> label, TextEffectPackage inEffect, float stayTime,
                              TextEffectPackage outEffect, float delay) {
    if (delay > 0) {
        // The label may still be active from an earlier text, so it is hidden until its turn
        // comes.
        label->gameObject().setActive(false);
        co_await seconds(delay);
    }
    if (!label) co_return;
    label->gameObject().setActive(true);
    // A label keeps the scale its last text ended with, which a way in without a scale tween would
    // inherit.
    label->transform().setLocalScale(Vec3(1));
    // Read once, after `place` has put the label, so that the offsets are blended from a fixed
    // point and do not add up from frame to frame.
    const Vec3 origin = label->transform().localPosition();
    for (const TextEffectPackage* effect : {&inEffect, &outEffect}) {
        if (effect == &outEffect) {
            co_await seconds(stayTime);
            if (!label) co_return;
            // A way out without its own scale runs at natural size, whatever size the way in ended
            // at.
            if (!effect->scale) label->transform().setLocalScale(Vec3(1));
        }
        const Vec3 from = effect->position ? effect->position->startPosition : Vec3(0);
        const Vec3 to = effect->position ? effect->position->endPosition : Vec3(0);
        Phase phase(*effect, *label, from, to);
        while (phase.running()) {
            phase.step(*label, time().delta(), origin);
            co_await nextFrame();
            if (!label) co_return;
        }
    }
    label->gameObject().setActive(false);
}

void TextEffect::PlayOnTransformAndForget(Transform& _transform, const Camera& transCam, Vec3 offset,
                                          const std::string& txt, int fontSize, const TextEffectPackage& inEffect,
                                          float stayTime, const TextEffectPackage& outEffect) {
    Label* label = take(txt, fontSize);
    if (!label) return;
    TextEffect& service = *instance();
    // The world point goes to a screen point through the camera that sees the object, then to the
    // interface through `place`.
    service.place(*label, transCam.worldToScreenPoint(_transform.position() + offset));
    service.startRoutine(
        service.playLabelOnTransform(_transform.gameObject(), transCam, offset, *label, inEffect, stayTime, outEffect));
}

Routine TextEffect::playLabelOnTransform(Handle<GameObject> followed, Handle<const Camera> transCam, Vec3 offset,
                                         Handle<Label> label, TextEffectPackage inEffect, float stayTime,
                                         TextEffectPackage outEffect) {
    label->gameObject().setActive(true);
    label->transform().setLocalScale(Vec3(1));
    // Where the followed object stands on the interface, as local units of the label; it stays put once the
    // object is gone.
    Vec3 point = label->transform().localPosition();
    // Returns the followed point without any tween offset. `place` overwrites the label's position
    // before it is read back, so last frame's offset is not carried into the next base.
    const auto follow = [&] {
        if (followed && transCam && label) {
            place(*label, transCam->worldToScreenPoint(followed->transform().position() + offset));
            point = label->transform().localPosition();
        }
        return point;
    };
    for (const TextEffectPackage* effect : {&inEffect, &outEffect}) {
        if (effect == &outEffect) {
            // The stay is counted frame by frame and not in one wait, since the label has to keep
            // up with the object meanwhile.
            for (float stayed = 0; stayed < stayTime; stayed += time().delta()) {
                follow();
                co_await nextFrame();
                if (!label) co_return;
            }
            if (!effect->scale) label->transform().setLocalScale(Vec3(1));
        }
        const Vec3 from = effect->position ? effect->position->startPosition : Vec3(0);
        const Vec3 to = effect->position ? effect->position->endPosition : Vec3(0);
        Phase phase(*effect, *label, from, to);
        while (phase.running()) {
            const Vec3 base = effect->position ? follow() : label->transform().localPosition();
            phase.step(*label, time().delta(), base);
            co_await nextFrame();
            if (!label) co_return;
        }
    }
    label->gameObject().setActive(false);
}

}  // namespace ovandrel
