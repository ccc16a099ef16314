/*
 * Checks the search for paths over one-way links and the agent that walks them. The fixture lays
 * out four nodes and a walker, then runs a frame so that they start and the agent settles on its
 * nearest node. Tests set a destination by node or by name, play some seconds and compare the
 * agent's position, next node and current node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "farm/waypoints/Waypoint.h"
#include "farm/waypoints/WaypointAgent.h"
#include "farm/waypoints/WaypointController.h"

namespace ovandrel::WaypointSystem {
namespace {

/// A square of waypoints: a (0, 0) to b (4, 0) to c (4, 4) and back from c to b; d (0, 4) leads to a, but nothing
/// leads to d.
class WaypointTest : public EngineFixture {
protected:
    // Slightly off node a, so comparing with this exact value also shows that a resting agent is
    // not pulled onto its node.
    static constexpr Vec3 kStart{0, 0.1f, 0};

    WaypointTest() {
        // The controller is shared between tests, so it is dropped before the new nodes are made;
        // otherwise nodes of an earlier test could be counted or found.
        WaypointController::Release();
        a = &node("a", {0, 0, 0});
        b = &node("b", {4, 0, 0});
        c = &node("c", {4, 4, 0});
        d = &node("d", {0, 4, 0});
        // Gives the destination a bearing of its own, to which the agent must turn on arrival.
        c->transform().setRotation(90);
        a->neighbor = {b};
        b->neighbor = {c};
        c->neighbor = {b};
        d->neighbor = {a};
        GameObject& walker = GameObject::create("walker");
        walker.transform().setPosition(kStart);
        agent = &walker.addComponent<WaypointAgent>();
        frame();
    }

    Waypoint& node(const std::string& name, Vec3 at) {
        GameObject& object = GameObject::create(name);
        object.transform().setPosition(at);
        return object.addComponent<Waypoint>();
    }

    static std::vector<Waypoint*> nodesOf(const std::vector<Handle<Waypoint>>& path) {
        std::vector<Waypoint*> result;
        result.reserve(path.size());
        for (const auto& each : path) result.push_back(each.get());
        return result;
    }

    Vec3 agentAt() const { return agent->transform().position(); }

    Waypoint* a = nullptr;
    Waypoint* b = nullptr;
    Waypoint* c = nullptr;
    Waypoint* d = nullptr;
    WaypointAgent* agent = nullptr;
};

TEST_F(WaypointTest, AnAgentStartsRestingAtTheNearestNodeAndNodesAreFoundByName) {
    EXPECT_EQ(agent->currentWaypoint.get(), a);
    EXPECT_FALSE(agent->IsMoving());
    EXPECT_EQ(WaypointController::Nodes().size(), 4u);
    EXPECT_EQ(WaypointController::instance().getWaypointByName("c"), c);
    EXPECT_EQ(WaypointController::instance().getWaypointByName("e"), nullptr);
}

TEST_F(WaypointTest, LinksLeadOneWay) {
    // The result is empty when no path exists. A path found starts with the current node, so
    // moving currentWaypoint to d changes where the search begins.
    ASSERT_TRUE(agent->GetPath(c));
    EXPECT_EQ(nodesOf(*agent->GetPath(c)), (std::vector<Waypoint*>{a, b, c}));
    EXPECT_FALSE(agent->GetPath(d));
    agent->currentWaypoint = d;
    EXPECT_EQ(nodesOf(*agent->GetPath(b)), (std::vector<Waypoint*>{d, a, b}));
}

// Node d exists but no link leads to it, and "nowhere" names no node. Both must leave the agent
// where it is.
TEST_F(WaypointTest, AnUnreachableOrUnknownDestinationLeavesARestingAgentResting) {
    agent->SetPath("d");
    EXPECT_TRUE(agent->path.empty());
    EXPECT_FALSE(agent->IsMoving());
    agent->SetPath("nowhere");
    play(1);
    EXPECT_FALSE(agent->IsMoving());
    EXPECT_EQ(agentAt(), kStart);
}

TEST_F(WaypointTest, TheAgentWalksThePathAtItsSpeedAndTurnsToTheDestinationsBearing) {
    agent->SetPath("c");
    play(1);
    EXPECT_TRUE(agent->IsMoving());
    EXPECT_NEAR(agentAt().x, 2, 0.1f) << "two units in a second";
    EXPECT_NEAR(agentAt().y, 0, 0.1f);
    // The way is 8 units, or about 4 seconds at this speed, so 7 in all leave time for the turn.
    // Arrival is judged within the stopping distance and angle, not exactly.
    play(6);
    EXPECT_FALSE(agent->IsMoving());
    EXPECT_EQ(agent->currentWaypoint.get(), c);
    EXPECT_LE(magnitude(agentAt() - Vec3(4, 4, 0)), agent->stoppingDistance);
    EXPECT_NEAR(agent->transform().rotation(), 90, WaypointAgent::kArrivalAngle);
}

TEST_F(WaypointTest, ANewPathThatPassesTheNextWaypointSecondKeepsHeadingThere) {
    agent->SetPath(b);
    play(1);
    ASSERT_EQ(agent->nextWaypoint.get(), b);
    agent->SetPath(c);
    EXPECT_EQ(agent->nextWaypoint.get(), b);
    // In the new path a, b, c the node ahead has index 1. Starting at index 0 would send the agent
    // back to a.
    EXPECT_EQ(agent->pathIdx, 1u);
    play(6);
    EXPECT_EQ(agent->currentWaypoint.get(), c);
}

// The agent keeps its path and still counts as moving, though its position does not change at all.
TEST_F(WaypointTest, ASpeedOfZeroFreezesTheAgent) {
    agent->speed = 0;
    agent->SetPath(c);
    play(2);
    EXPECT_EQ(agentAt(), kStart);
    EXPECT_TRUE(agent->IsMoving());
}

}  // namespace
}  // namespace ovandrel::WaypointSystem
