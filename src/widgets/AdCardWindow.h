#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;
struct AdCard;

/// The desktop's ad: a card that says it stands in for one and counts down the seconds a video would last. It can
/// be closed at any time; a card that goes away unseen counts as closed, so that the ads never wait for it.
class AdCardWindow : public Component {
public:
    void setCountdown(Label& countdown);

    void present(const AdCard& card);
    /// The card's close button.
    void close();

    bool showing() const { return waiting_; }

protected:
    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showCountdown();

    Handle<Label> countdown_;
    Callback<> closeCard_;
    bool rewarded_ = false;
    double endsAt_ = 0;
    bool waiting_ = false;
};

}  // namespace ovandrel
