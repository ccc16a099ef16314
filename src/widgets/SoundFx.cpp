#include "widgets/SoundFx.h"

#include "ui/UiSound.h"

namespace ovandrel {

void SoundFx::onEnable() {
    if (!soundClip.empty()) UiSound::play(soundClip);
}

}  // namespace ovandrel
