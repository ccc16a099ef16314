/*
 * Checks two helpers for game components: the lookups that a behaviour remembers, and the pool
 * that makes objects from a template and hands them out in turn.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/MBehaviour.h"
#include "engine/ObjectPool.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"

namespace ovandrel {
namespace {

// A plain game component.
class Bullet : public MBehaviour {};

TEST_F(EngineFixture, ABehaviourLooksUpItsColliderAndRendererOnce) {
    GameObject& sheep = GameObject::create("sheep");
    auto& behaviour = sheep.addComponent<Bullet>();
    EXPECT_EQ(behaviour.collider(), nullptr);
    sheep.addComponent<BoxCollider>();
    EXPECT_EQ(behaviour.collider(), nullptr) << "a lookup that found nothing is not repeated";

    // The renderer has not been asked for yet, so its first lookup comes after the sprite is there
    // and finds it.
    auto& sprite = sheep.addComponent<Sprite>();
    EXPECT_EQ(behaviour.renderer(), &sprite);
    sprite.destroy();
    EXPECT_EQ(behaviour.renderer(), nullptr) << "a destroyed renderer is not handed out";
}

TEST_F(EngineFixture, APoolHandsOutItsObjectsInTurnAndKeepsItsFirstRegistration) {
    Templates::add("Effects/spark", [](GameObject& object) { object.addComponent<Bullet>(); });
    ObjectPool& pool = ObjectPool::instance();
    ASSERT_TRUE(pool.RegisterObj<Bullet>("spark", "Effects/", 3));
    Bullet* first = pool.GetObj<Bullet>("spark");
    Bullet* second = pool.GetObj<Bullet>("spark");
    // Registering the name again succeeds but leaves the pool at three objects. The fourth request
    // therefore returns to the first object, where a pool of five would give another.
    ASSERT_TRUE(pool.RegisterObj<Bullet>("spark", "Effects/", 5));
    Bullet* third = pool.GetObj<Bullet>("spark");
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(pool.GetObj<Bullet>("spark"), first);
    EXPECT_EQ(first->transform().position(), Vec3(0, -100, 0));
    EXPECT_EQ(&first->gameObject().scene(), &engine.scenes().kept());
    // A name that was never registered gives null, and a registration for zero objects is refused.
    EXPECT_EQ(pool.GetObj<Bullet>("smoke"), nullptr);
    EXPECT_FALSE(pool.RegisterObj<Bullet>("smoke", "Effects/", 0));
}

}  // namespace
}  // namespace ovandrel
