#include "ui/SpriteSource.h"

namespace ovandrel {
namespace {

SpriteSource*& current() {
    static SpriteSource* source = nullptr;
    return source;
}

}  // namespace

void SpriteSource::install(SpriteSource* source) {
    current() = source;
}

SpriteSource* SpriteSource::installed() {
    return current();
}

}  // namespace ovandrel
