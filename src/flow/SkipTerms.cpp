#include "flow/SkipTerms.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "platform/Platform.h"
#include "ui/ProgressBar.h"
#include "ui/tween/TweenAlpha.h"

namespace ovandrel {
namespace {

bool japaneseDevice() {
    const std::string system = Platform::current().device.systemLanguage();
    return system.rfind("ja", 0) == 0;
}

}  // namespace

void SkipTerms::setParts(const Parts& parts) {
    if (parts.BlackBoard) BlackBoard = *parts.BlackBoard;
    if (parts.Trems) Trems = *parts.Trems;
    if (parts.Logo) Logo = *parts.Logo;
    if (parts.Slider) Slider = *parts.Slider;
    scene = parts.scene;
}

void SkipTerms::start() {
    Platform::current().device.setImmersive(true);
    const bool terms = japaneseDevice();
    if (GameObject* page = Trems.get()) page->setActive(terms);
    if (TweenAlpha* backdrop = BlackBoard.get()) backdrop->setEnabled(terms);
    if (!terms) OnTermFinish();
}

void SkipTerms::OnTermFinish() {
    if (GameObject* logo = Logo.get()) {
        logo->setActive(true);
        if (ProgressBar* bar = Slider.get()) {
            bar->gameObject().setActive(true);
            bar->setValue(0);
        }
    }
    startRoutine(load());
}

// Scenes are built in one go at the end of a frame, so the load has all but activated from the start; the bar still
// fills step by step before the new scene takes over.
Routine SkipTerms::load() {
    float displayed = 0;
    if (!Slider) {
        engine().scenes().load(scene);
        co_return;
    }
    const float real = 1;
    while (displayed < real) {
        displayed += kStep;
        if (ProgressBar* bar = Slider.get()) bar->setValue(displayed);
        co_await nextFrame();
    }
    engine().scenes().load(scene);
}

}  // namespace ovandrel
