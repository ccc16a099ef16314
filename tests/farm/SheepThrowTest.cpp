/*
 * Drags a sheep off the ranch and follows the question of whether it should go to the barn. The
 * throw opens the confirmation window, and the sheep changes its zone after a yes; a no puts it
 * back. Whether the question comes up depends on the sheep's status and on the barn's room, which
 * is shared static state.
 */
#include <gtest/gtest.h>

#include "SheepFixture.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

/// A farm with a barn of two places and the confirmation window; the sheep stand on the ranch.
class SheepThrowTest : public SheepFixture {
protected:
    SheepThrowTest() {
        addConfirmationWindow();
        MorVaneLogin::GameServer::BuildList().push_back({.id = 1, .type = "BD03", .rank = 2});
        play(1);
    }

    /// Carries the sheep off the farm's movable area and lets go.
    void fling(Sheep& subject) {
        // The sheep is gripped 0.8 above its position, on its body, and carried to x -14, beyond
        // the ranch's edge at 10.
        drag(screenOf(subject.transform().position() + Vec3(0, 0.8f, 0)), screenOf({-14, 0.8f, 0}), 4);
        play(0.3);
        release();
        frame();
    }
};

TEST_F(SheepThrowTest, AFlungSheepIsAskedOverToTheBarnAndGoesOnAYes) {
    Sheep& subject = listed(1);
    play(1);
    fling(subject);
    ASSERT_TRUE(window->activeSelf());
    EXPECT_EQ(subject.zone, 0) << "nothing moves before the answer";
    ConfirmationWindow::Confirm(false);
    EXPECT_EQ(subject.zone, 0);
    // It was let go at -14, so an x within 10 shows that the no moved it back.
    EXPECT_LE(std::abs(subject.transform().position().x), 10.0f) << "put back on the ranch";

    fling(subject);
    ASSERT_TRUE(window->activeSelf());
    ConfirmationWindow::Confirm(true);
    EXPECT_EQ(subject.zone, 1);
}

TEST_F(SheepThrowTest, NoQuestionIsAskedOfAGhostOrWhenTheBarnIsFullOrMissing) {
    Sheep& ghost = listed(1, Sheep::kGhost, {-4, 0, 0});
    Sheep& subject = listed(2, Sheep::kAdult, {4, 0, 0});
    play(1);
    // The barn still has room for two here, so it is the ghost itself that keeps the question
    // away.
    fling(ghost);
    EXPECT_FALSE(window->activeSelf());

    // Two sheep fill the two places that the rank 2 building gives.
    listed(3).zone = 1;
    listed(4).zone = 1;
    fling(subject);
    EXPECT_FALSE(window->activeSelf()) << "the barn is full";
    EXPECT_EQ(subject.zone, 0);

    MorVaneLogin::GameServer::BuildList().clear();
    // The barn's limit is stored, so clearing the buildings takes effect after this call.
    Sheep::UpdateBarn();
    listed(3).zone = 0;
    fling(subject);
    EXPECT_FALSE(window->activeSelf()) << "there is no barn";
}

}  // namespace
}  // namespace ovandrel
