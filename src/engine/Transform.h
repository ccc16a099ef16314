#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace ovandrel {

class GameObject;

/// Where an object stands: its place in the tree of objects, and its position, scale and rotation relative to its
/// parent. A parent owns its children. The plane is x to the right and y up; z orders depth, and rotation turns about
/// it, in degrees counter-clockwise.
class Transform {
public:
    explicit Transform(GameObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return object_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    /// All three turns, in degrees: z is the rotation in the plane above; x and y turn out of it and are kept for
    /// what reads them, since the flat drawing of the world shows none.
    Vec3 localEulerAngles() const { return {localTilt_, localRotation_}; }
    void setLocalEulerAngles(Vec3 degrees);

    Vec3 position() const;
    void setPosition(Vec3 position);
    /// The rotation on screen: the sum of this one's and its parents'.
    float rotation() const;
    void setRotation(float degrees);
    /// The scale on screen, with the parents' scales applied; a rotated parent makes it approximate.
    Vec3 lossyScale() const;

    void translate(Vec3 offset) { setPosition(position() + offset); }

    /// From this object's space to the world, in the plane.
    const Affine& localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    /// Moves this object under `parent`, or to the top of its scene when there is none. With `keepWorld` the object
    /// stays where it is on screen. Refused when `parent` is this object or lies beneath it.
    void setParent(Transform* parent, bool keepWorld = true);
    bool isChildOf(const Transform& ancestor) const;

    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const;
    /// The first child of that name; a path "a/b" goes down the tree.
    Transform* find(std::string_view path) const;

    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

private:
    friend class Engine;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    void markMoved();
    std::unique_ptr<GameObject> detach();
    void attach(std::unique_ptr<GameObject> child, std::size_t index);
    std::vector<std::unique_ptr<GameObject>>& siblings();

    GameObject& object_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;

    Vec3 localPosition_{0};
    Vec3 localScale_{1};
    float localRotation_ = 0;
    Vec2 localTilt_{0};

    // The world map and depth, worked out again only after something above has moved.
    mutable bool dirty_ = true;
    mutable Affine world_;
    mutable float worldZ_ = 0;
    mutable float worldZScale_ = 1;
    mutable float worldRotation_ = 0;
};

}  // namespace ovandrel
