/*
 * Makes all copies of a pool up front and hands them out in a ring. Nothing is given back: once
 * round, `next` returns the first copy again, whether or not it is still in use.
 */
#include "engine/ObjectPool.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

namespace ovandrel {
namespace {

// Where the copies wait, below anything that a camera shows.
constexpr Vec3 kOutOfSight{0, -100, 0};

}  // namespace

ObjectPool& ObjectPool::instance() {
    static ObjectPool pool;
    return pool;
}

bool ObjectPool::registerCopies(const std::string& bullet, const std::string& path, int count,
                                Component* (*pick)(GameObject&)) {
    // A name that is already registered keeps its first pool, whatever the new path, count or
    // `pick`.
    if (objDict.find(bullet) != objDict.end()) return true;
    if (count < 1) {
        logs::warning("the pool \"{}\" needs at least one object", bullet);
        return false;
    }
    Pool pool;
    for (int i = 0; i < count; ++i) {
        GameObject* copy = Templates::instantiate(path + bullet, kOutOfSight);
        if (!copy) return false;
        Engine::instance().scenes().keepAcrossLoads(*copy);
        pool.elements.emplace_back(pick(*copy));
    }
    // Stored only when every copy was made, so a pool in `objDict` is never empty and the modulo
    // in `next` has a divisor above 0.
    objDict.emplace(bullet, std::move(pool));
    return true;
}

Component* ObjectPool::next(std::string_view bullet) {
    const auto found = objDict.find(bullet);
    if (found == objDict.end()) {
        logs::warning("there is no pool \"{}\"", bullet);
        return nullptr;
    }
    Pool& pool = found->second;
    Component* element = pool.elements[pool.next].get();
    // With three copies the index runs 0, 1, 2, 0.
    pool.next = (pool.next + 1) % pool.elements.size();
    return element;
}

}  // namespace ovandrel
