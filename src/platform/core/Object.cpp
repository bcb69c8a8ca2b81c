/*
 * Tells Refs through a shared flag that their object is gone.
 */
#include "platform/core/Object.h"

namespace twinless {

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    destroyed = true;
    if (life) life->alive = false;
}

const std::shared_ptr<detail::Lifeline>& Object::Life() {
    if (!life) {
        life = std::make_shared<detail::Lifeline>();
        // A lifeline made after destruction starts out dead.
        life->alive = !destroyed;
    }
    return life;
}

}  // namespace twinless
