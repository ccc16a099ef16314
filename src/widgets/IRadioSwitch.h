#pragma once

namespace ovandrel {

/// A panel whose pages one group of tabs chooses by number.
class IRadioSwitch {
public:
    virtual ~IRadioSwitch() = default;
    virtual void SetPanel(int idx) = 0;
};

}  // namespace ovandrel
