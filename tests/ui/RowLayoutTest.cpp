/*
 * Checks that a row spaces its active members evenly about its own centre and closes up when some
 * are hidden, with positions read after a frame has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "ui/RowLayout.h"

namespace ovandrel {
namespace {

class RowLayoutTest : public EngineFixture {
protected:
    RowLayoutTest() {
        row.addComponent<RowLayout>().spacing = 100;
        for (int i = 0; i < 4; ++i) members.push_back(&GameObject::create("member", row.transform()));
    }

    // The x positions of the active members, in the order they were created.
    std::vector<float> shownAt() const {
        std::vector<float> xs;
        for (const GameObject* member : members) {
            if (member->activeSelf()) xs.push_back(member->transform().localPosition().x);
        }
        return xs;
    }

    GameObject& row = GameObject::create("row");
    std::vector<GameObject*> members;
};

TEST_F(RowLayoutTest, TheShownMembersStandCentredWithoutGapsAsTheyComeAndGo) {
    frame();
    // Four members at a spacing of 100 span 300, so they start at -150; two span 100 and start at
    // -50.
    EXPECT_EQ(shownAt(), (std::vector<float>{-150, -50, 50, 150}));
    members[0]->setActive(false);
    members[2]->setActive(false);
    frame();
    EXPECT_EQ(shownAt(), (std::vector<float>{-50, 50}));
    // One member comes as another goes, so the layout must notice who is shown and not just how
    // many.
    members[2]->setActive(true);
    members[3]->setActive(false);
    frame();
    EXPECT_EQ(shownAt(), (std::vector<float>{-50, 50})) << "a change of members with the same count";
    EXPECT_EQ(members[2]->transform().localPosition().x, 50);
}

}  // namespace
}  // namespace ovandrel
