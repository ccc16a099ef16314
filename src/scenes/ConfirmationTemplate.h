#pragma once

namespace ovandrel {

class GameObject;

/// The confirmation: a cream card over a shade, the question, the price with its coin or gem when there is one,
/// and the yes and no buttons. While it shows it keeps touches from what lies beneath.
class ConfirmationTemplate {
public:
    static void build(GameObject& holder);
};

}  // namespace ovandrel
