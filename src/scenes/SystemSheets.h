#pragma once

namespace ovandrel {

class Transform;

/// What stands in on a desktop for the system's own sheets, in every scene that has an interface: the sign-in with a
/// social network and the dialog with two answers. Both start hidden and open over everything else of the scene, the
/// busy overlay included, so they go last.
void addSystemSheets(Transform& root);

}  // namespace ovandrel
