#pragma once

namespace ovandrel {

class Scene;

/// Scene 1, between the login and the farm: the terms on a Japanese device, then the logo and a bar that fills while
/// the farm loads.
void buildProgressScene(Scene& scene);

/// Scene 3, a new player's first sight of the game: the story rolls up over the hills, then the progress page.
void buildIntroScene(Scene& scene);

/// The sound objects, added on top of the title: the music and the hold on the sound device.
void buildAudioScene(Scene& scene);

}  // namespace ovandrel
