#pragma once

#include "base/Handle.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class OvanderProfile;

/// A sharing button of the farmhouse's panel: it shares the player's statistics or invites friends.
class SocialButton : public PressTint {
public:
    enum class FbSocialType { share = 0, invite = 1, googleShare = 2 };

    FbSocialType type = FbSocialType::share;

    void setController(OvanderProfile& controller) { myController = controller; }

protected:
    void released() override;

private:
    Handle<OvanderProfile> myController;
};

}  // namespace ovandrel
