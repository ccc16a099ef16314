/*
 * Plays the named clip at the object's place whenever it is enabled, unless the name is empty.
 */
#include "widgets/SoundFx.h"

#include "engine/GameObject.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {

void SoundFx::onEnable() {
    if (!soundClip.empty()) WidgetSound::playAt(soundClip, transform().position());
}

}  // namespace ovandrel
