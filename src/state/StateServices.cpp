/*
 * Holds plain pointers to the two services handed to `use`; it owns neither, so both must outlive
 * the calls made through it.
 */
#include "state/StateServices.h"

#include <stdexcept>

namespace ovandrel {
namespace {

Preferences* preferences_ = nullptr;
DeviceClock* clock_ = nullptr;

}  // namespace

void StateServices::use(Preferences& preferences, DeviceClock& clock) {
    preferences_ = &preferences;
    clock_ = &clock;
}

Preferences& StateServices::preferences() {
    // Throws when called before `use`, instead of dereferencing null.
    if (!preferences_) throw std::logic_error("the game state has no preferences store");
    return *preferences_;
}

DeviceClock& StateServices::clock() {
    if (!clock_) throw std::logic_error("the game state has no device clock");
    return *clock_;
}

}  // namespace ovandrel
