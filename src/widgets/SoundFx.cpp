#include "widgets/SoundFx.h"

#include "widgets/WidgetSound.h"

namespace ovandrel {

void SoundFx::onEnable() {
    if (!soundClip.empty()) WidgetSound::play(soundClip);
}

}  // namespace ovandrel
