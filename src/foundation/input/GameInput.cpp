/*
 * Turns fingers or the mouse into a list of touches in each frame and answers questions about
 * presses, swipes, flicks and pinches from it. OnUpdate reads the input first, then extends the
 * trace of positions, and then judges flick and pinch, which depend on those steps. Questions
 * about downs, holds and ups go through Counts. One pair of times, for the last press and the last
 * held frame, serves all touches together.
 */
#include "foundation/input/GameInput.h"

#include <glm/geometric.hpp>

#include "foundation/time/TimeUtil.h"
#include "foundation/util/Indexes.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Description.h"
#include "platform/ui/Pointer.h"

namespace LocalApplication {
namespace {

using Phase = Touch::Phase;

// Began is left out, so a touch is not held in the frame in which it starts, and its swipe
// measures 0 there.
bool Held(const Touch& touch) {
    return touch.phase == Phase::Moved || touch.phase == Phase::Resting;
}

void ReportHeld(const std::array<KeyCode, 4>& upDownLeftRight, const std::function<void(Vec2)>& onKey) {
    constexpr std::array Directions{Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
    for (std::size_t i = 0; i < Directions.size(); ++i)
        if (Input::KeyHeld(upDownLeftRight[i])) onKey(Directions[i]);
}

}  // namespace

void GameInput::Describe(Description<GameInput>& d) {
    d.Field("touchScreen", &GameInput::touchScreen);
}

bool GameInput::IsPointerOverUiObject(bool check) {
    return check && Pointer::OverWidget();
}

bool GameInput::IsDown(int n, bool check) const {
    return Counts(n, {}, check) && touches[n].phase == Phase::Began;
}

// A mouse button is held from the frame in which it goes down, and a finger only after it.
bool GameInput::IsButton(int n, PressTime time, bool check) const {
    return Counts(n, time, check) && (touchScreen ? Held(touches[n]) : Input::PointerHeld());
}

// A cancelled finger counts as up. For the mouse, Cancelled is the idle state, and counting it
// would report a release in every idle frame.
bool GameInput::IsUp(int n, PressTime time, bool check) const {
    return Counts(n, time, check) &&
           (touches[n].phase == Phase::Ended || (touchScreen && touches[n].phase == Phase::Cancelled));
}

// The distance is a straight line from start to end, so a finger that wanders and comes back can
// still click. Exactly `distance` is too far.
bool GameInput::IsClick(int n, float distance, PressTime time, bool check) const {
    return IsUp(n, time, check) && GetSwipeDistance(touches[n]) < distance;
}

int GameInput::FindDown(int start, bool check) const {
    return Find(start, [&](int n) { return IsDown(n, check); });
}

int GameInput::FindButton(int start, bool check) const {
    return Find(start, [&](int n) { return IsButton(n, {}, check); });
}

int GameInput::FindUp(int start, PressTime time, bool check) const {
    return Find(start, [&](int n) { return IsUp(n, time, check); });
}

int GameInput::FindClick(int start, bool check) const {
    return Find(start, [&](int n) { return IsClick(n, ClickDistance, ClickTime, check); });
}

float GameInput::GetSwipeDistance(const TouchRecord& touch) {
    return glm::distance(touch.position, touch.startPosition);
}

float GameInput::GetFlickDistance() {
    return static_cast<float>(Screen::Get().Dimensions().x) / 20;
}

// Beyond 20 positions the oldest is dropped, so on a long drag the trace covers the latest stretch
// and no longer the place where the press began.
void GameInput::AddTracePosition(Vec3 position) {
    trace.push_back(position);
    if (std::ssize(trace) > TraceQueryCount) trace.pop_front();
}

// Subtracts the older position from the newer one even if the two offsets cross, so the vector
// points the way the touch moved.
Vec3 GameInput::GetTraceVector(int offsetFromFirst, int offsetFromLast) const {
    if (trace.empty()) return {};
    const int a = Util::ClipIndex(trace, offsetFromFirst);
    const int b = Util::PreviousIndex(trace, Util::LastIndex(trace), offsetFromLast);
    return trace[std::max(a, b)] - trace[std::min(a, b)];
}

bool GameInput::CheckTraceVector(Vec3 whole, Vec3 recent) {
    return glm::length(whole) >= GetFlickDistance() && (whole != Vec3(0) || recent != Vec3(0));
}

bool GameInput::GetKeyDown(KeyCode key) const {
    return !keyMask.contains(key) && std::visit([](auto plain) { return Input::KeyPressed(plain); }, key);
}

void GameInput::CheckNumKeyDown(const std::function<void(int)>& onKeyDown) {
    for (char digit = '9'; digit >= '0'; --digit)
        if (Input::KeyPressed(digit)) return onKeyDown(digit - '0');
}

void GameInput::CheckArrowKeyWithVector2(const std::function<void(Vec2)>& onKey) {
    ReportHeld({Key::Up, Key::Down, Key::Left, Key::Right}, onKey);
}

void GameInput::CheckViArrowKeyWithVector2(const std::function<void(Vec2)>& onKey) {
    ReportHeld({'k', 'j', 'h', 'l'}, onKey);
    CheckArrowKeyWithVector2(onKey);
}

void GameInput::OnUpdate() {
    if (touchScreen)
        ReadFingers();
    else
        ReadMouse();
    UpdateTrace();
    UpdateFlick();
    UpdatePinch();
    keyMask.clear();
}

void GameInput::ReadFingers() {
    const auto before = std::exchange(touches, {});
    for (const Touch& touch : Input::Touches()) {
        // Matched by finger, because the list is rebuilt and n may mean another finger in the next
        // frame. A known finger keeps its start: going from x 100 to 130 gives a movement of 30.
        const auto known = std::ranges::find(before, touch.finger, &Touch::finger);
        if (known == before.end() || touch.phase == Phase::Began)
            touches.push_back({touch, touch.position});
        else
            touches.push_back({touch, known->startPosition, touch.position - known->position});
    }
}

void GameInput::ReadMouse() {
    // The record is reused, as its old position gives the movement and its start must outlast the
    // frame of the press.
    touches.resize(1);
    TouchRecord& mouse = touches.front();
    mouse.movement = Input::PointerPosition() - mouse.position;
    mouse.position = Input::PointerPosition();
    // The later tests win: a release replaces the held or idle phase, and a press replaces both.
    mouse.phase = Input::PointerHeld() ? Phase::Moved : Phase::Cancelled;
    if (Input::PointerReleased()) mouse.phase = Phase::Ended;
    if (Input::PointerPressed()) {
        mouse.phase = Phase::Began;
        mouse.startPosition = mouse.position;
    }
}

void GameInput::UpdateTrace() {
    const std::int64_t now = TimeUtil::TickCount() / TimeUtil::TicksPerMillisecond;
    if (const int down = FindDown(0, true); down >= 0) {
        lastDownPos = GetPos(0);
        lastDownTime = now;
        ClearTracePosition();
        AddTracePosition(GetPos(down));
    }
    // The release adds its time and position too, so the length of the press and its trace are
    // complete when UpdateFlick reads them.
    for (const int n : {FindButton(0, true), FindUp(0, {}, true)}) {
        if (n < 0) continue;
        lastButtonTime = now;
        AddTracePosition(GetPos(n));
    }
}

// A press of 499 ms can still be a flick, and one of 500 cannot. flick is emptied in each frame,
// while lastFlick is replaced here just at a quick release.
void GameInput::UpdateFlick() {
    constexpr PressTime Quick{.shortPressTime = 499};
    constexpr int RecentPositions = 5;
    // A little over a right angle, so that a diagonal has a direction too.
    constexpr int SectorDegrees = 92;

    flick = {};
    if (FindUp(0, Quick, true) < 0) return;
    const Vec3 whole = GetTraceVector();
    if (CheckTraceVector(whole, GetTraceVector(static_cast<int>(trace.size()) - RecentPositions)))
        lastFlick = flick = {whole, Util::GetVectorArrowDirection(whole, SectorDegrees)};
    else
        lastFlick = {.direction = Arrow::Unknown};
}

void GameInput::UpdatePinch() {
    deltaPinchMagnitude = 0;
    if (touches.size() < 2) {
        isPinching = false;
        return;
    }
    const TouchRecord &a = touches[0], &b = touches[1];
    const float distance = glm::distance(a.position, b.position);
    if (b.phase == Phase::Began) {
        isPinching = true;
        distOnPinchStart = distance;
    }
    if (!isPinching) return;
    // If the second finger landed 100 pixels from the first, was 120 away in the last frame and is
    // 130 away now, the pinch measures 30 and this frame's change 10.
    lastPinchMagnitude = distance - distOnPinchStart;
    deltaPinchMagnitude = distance - glm::distance(a.position - a.movement, b.position - b.movement);
}

GameInput::TouchRecord GameInput::TouchOrNone(int n) const {
    return Util::TryGetValue(touches, touchScreen ? n : 0).value_or(TouchRecord());
}

Vec2 GameInput::Movement(int n, bool check) const {
    return IsPointerOverUiObject(check) ? Vec2(0) : TouchOrNone(n).movement;
}

// The result has a sign: from x 300 to 240 gives -60. A touch that is not held returns before the
// store, so the last distance stays readable after the release.
float GameInput::MeasureSwipe(int n, int axis) {
    const TouchRecord touch = TouchOrNone(n);
    if (!Held(touch)) return 0;
    return lastSwipeDistance[axis] = (touch.position - touch.startPosition)[axis];
}

// Both limits are inclusive: with a shortPressTime of 400, a press of 400 ms counts and one of 401
// does not. Callers read touches[n] after this and rely on its index check.
bool GameInput::Counts(int n, PressTime time, bool check) const {
    const std::int64_t held = GetLastButtonTimeMillis();
    if (time.shortPressTime > 0 && held > time.shortPressTime) return false;
    if (time.longPressTime > 0 && held < time.longPressTime) return false;
    return Util::IsValidIndex(touches, n) && !IsPointerOverUiObject(check);
}

int GameInput::Find(int start, const std::function<bool(int)>& test) const {
    for (int n = touchScreen ? start : 0; n < GetTouchCount(); ++n)
        if (test(n)) return n;
    return -1;
}

}  // namespace LocalApplication
