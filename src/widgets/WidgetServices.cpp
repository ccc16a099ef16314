/*
 * Keeps the services in function-local statics, made on first use. The pointers are borrowed: what
 * is passed to `use` and `useRandom` must live until it is replaced or `clear` is called. After
 * `clear`, links and quitting do nothing.
 */
#include "widgets/WidgetServices.h"

#include "base/Random.h"
#include "platform/Alerts.h"
#include "platform/WebBrowser.h"

namespace ovandrel {
namespace {

struct Services {
    WebBrowser* browser = nullptr;
    Alerts* alerts = nullptr;
    std::function<void()> quit;
};

Services& services() {
    static Services held;
    return held;
}

Random*& chosenRandom() {
    static Random* chosen = nullptr;
    return chosen;
}

}  // namespace

Random& WidgetServices::random() {
    // Seeded once, at the first call, even when another generator is chosen; `clear` returns to
    // this same one, which goes on from where it was.
    static Random fresh(Random::freshSeed());
    return chosenRandom() ? *chosenRandom() : fresh;
}

void WidgetServices::useRandom(Random& random) {
    chosenRandom() = &random;
}

void WidgetServices::use(WebBrowser& browser, Alerts& alerts, std::function<void()> quit) {
    services() = {&browser, &alerts, std::move(quit)};
}

void WidgetServices::clear() {
    services() = {};
    chosenRandom() = nullptr;
}

WebBrowser* WidgetServices::browser() {
    return services().browser;
}

Alerts* WidgetServices::alerts() {
    return services().alerts;
}

void WidgetServices::openURL(const std::string& url) {
    if (WebBrowser* browser = services().browser) browser->open(url);
}

void WidgetServices::quit() {
    if (services().quit) services().quit();
}

}  // namespace ovandrel
