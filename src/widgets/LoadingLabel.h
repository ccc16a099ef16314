#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;

/// The word on the busy overlay, with one to three dots that come and go so that the player sees the game is alive.
class LoadingLabel : public Component {
public:
    static constexpr int kMostDots = 3;

    /// Steps of the dots a second.
    float speed = 2;

    /// The word before the dots; "Loading" unless set.
    void setWord(std::string word);
    int count() const { return _count; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void show();

    std::string _word = "Loading";
    Handle<Label> _myLabel;
    int _count = 0;
    float _timer = 0;
};

}  // namespace ovandrel
