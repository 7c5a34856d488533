/*
 * Each FlickUpdate call samples the pointer: a press stores the start point and clears reFlickUp,
 * and a release measures the movement from there and raises at most one of the four events.
 * FlickInit, CancelFlick and stopFlick set reFlickUp again, so a release counts only after a newer
 * press. The live queries read the same start point without waiting for a release.
 */
#include "foundation/behaviours/FlickCheaker.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Description.h"

namespace {

// The longer axis wins and a tie goes to x: (3, -5) gives (0, -1), (4, 4) gives (1, 0), and a zero
// vector stays zero.
Vec2 DirectionOf(Vec2 vector) {
    const Vec2 sign = glm::sign(vector);
    return std::abs(vector.y) > std::abs(vector.x) ? Vec2(0, sign.y) : Vec2(sign.x, 0);
}

}  // namespace

void FlickCheaker::Describe(Description<FlickCheaker>& d) {
    d.Field("flickMin", &FlickCheaker::flickMin);
    d.Field("fixLeft", &FlickCheaker::fixLeft);
    d.Field("fixRight", &FlickCheaker::fixRight);
    d.Field("fixUp", &FlickCheaker::fixUp);
    d.Field("fixDown", &FlickCheaker::fixDown);
    d.Field("LeftFlick", &FlickCheaker::LeftFlick);
    d.Field("RightFlick", &FlickCheaker::RightFlick);
    d.Field("UpFlick", &FlickCheaker::UpFlick);
    d.Field("DownFlick", &FlickCheaker::DownFlick);
}

void FlickCheaker::FlickUpdate() {
    if (stopFlickCheck) return;
    if (Input::PointerPressed()) {
        startPos = Input::PointerPosition();
        reFlickUp = false;
    }
    if (!Input::PointerReleased() || reFlickUp) return;

    endPos = Input::PointerPosition();
    // Locked sides are zeroed before the length is taken, so with fixLeft a drag of (-400, 100)
    // measures 100 and falls short of a flickMin of 384.
    resultVector = Locked(endPos - startPos);
    if (glm::length(resultVector) < flickMin) return;
    const Vec2 direction = ResultDirection();
    if (direction.x < 0) LeftFlick();
    if (direction.x > 0) RightFlick();
    if (direction.y > 0) UpFlick();
    if (direction.y < 0) DownFlick();
}

void FlickCheaker::FlickInit() {
    reFlickUp = true;
    resultVector = {};
}

void FlickCheaker::stopFlick(bool stop) {
    stopFlickCheck = stop;
    // Set on stopping and on restarting alike, so a press held across either change cannot end as
    // a flick.
    reFlickUp = true;
}

Action FlickCheaker::StopUntil(Action then) {
    stopFlick(true);
    return [this, then = std::move(then)] {
        // Flicks restart before `then` runs, so `then` may stop them again.
        stopFlick(false);
        if (then) then();
    };
}

Vec2 FlickCheaker::nowFlickVector() const {
    return Input::PointerHeld() && !stopFlickCheck ? Input::PointerPosition() - startPos : Vec2();
}

Vec2 FlickCheaker::nowDirection() const {
    return DirectionOf(Locked(nowFlickVector()));
}

Vec2 FlickCheaker::ResultDirection() const {
    return DirectionOf(resultVector);
}

Vec2 FlickCheaker::Locked(Vec2 vector) const {
    if (vector.x < 0 ? fixLeft : fixRight) vector.x = 0;
    if (vector.y < 0 ? fixDown : fixUp) vector.y = 0;
    return vector;
}
