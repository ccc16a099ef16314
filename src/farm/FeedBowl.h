#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class Draggable;

/// The feeder of the food plan, standing on the farm while the plan is owned. Thrown off the farm, it asks whether
/// to throw the food out; a yes ends the plan and takes the bowl away.
class FeedBowl : public MBehaviour {
public:
    /// The object template of the bowl, which the farm places while the food plan is owned.
    static constexpr std::string_view kTemplate = "Item/food";
    static constexpr std::string_view kPicture = "Art/Item/food.svg";

    /// Registers `kTemplate` with the engine's templates.
    static void addTemplate();
    /// The bowl's look for this farm visit, on the bowl standing now and on any placed later.
    static void setPicture(std::string picture);
    static const std::string& picture() { return picture_; }

    Draggable* draggable = nullptr;

    void Thrown();
    void ConfirmDiscard(bool confirm);

protected:
    void start() override;

private:
    static inline std::string picture_{kPicture};
    static inline Handle<FeedBowl> standing_;
};

}  // namespace ovandrel
