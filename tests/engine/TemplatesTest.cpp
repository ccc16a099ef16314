/*
 * Registers a template, builds it under a parent and checks the resulting name, place and tree,
 * with a component that looks for a child object at the moment it wakes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace ovandrel {
namespace {

// Checks, when it is created, that its object's tree was built whole.
class Body : public Component {
public:
    bool sawHead = false;

protected:
    void awake() override { sawHead = transform().find("head") != nullptr; }
};

TEST_F(EngineFixture, TemplatesBuildWholeTreesBeforeTheirComponentsAreCreated) {
    Templates::add("Sheep/AA01001", [](GameObject& sheep) {
        // Body is added before the head exists, so awake() can find the head only if it waits
        // until the builder has finished.
        sheep.addComponent<Body>();
        GameObject::create("head", sheep.transform());
    });
    GameObject& farm = GameObject::create("farm");
    GameObject* sheep = Templates::instantiate("Sheep/AA01001", {1, 2, 0}, &farm.transform());

    ASSERT_NE(sheep, nullptr);
    // The object is named after the part of the key behind the slash.
    EXPECT_EQ(sheep->name(), "AA01001");
    EXPECT_TRUE(sheep->getComponent<Body>()->sawHead);
    EXPECT_EQ(sheep->transform().parent(), &farm.transform());
    EXPECT_EQ(sheep->transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(Templates::instantiate("Sheep/none"), nullptr);
}

}  // namespace
}  // namespace ovandrel
