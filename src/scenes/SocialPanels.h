#pragma once

namespace ovandrel {

class GameObject;
class Transform;
struct FarmInterface;

/// The farm's collection and social panels: the breed gallery, the trophies, the mail box, the leaderboards and
/// the customer-service chat, with the round buttons under the settings button that open them. The bar's mail
/// button opens the mail box, and the farm controller learns of the mail box and the trophies.
void addSocialPanels(const FarmInterface& farm);

GameObject& addGalleryPanel(Transform& panels);
GameObject& addTrophyPanel(Transform& panels);
GameObject& addMailBox(Transform& panels);
GameObject& addLeaderboardPanel(Transform& panels);
GameObject& addHelpdeskPanel(Transform& panels);

}  // namespace ovandrel
