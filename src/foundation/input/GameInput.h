// One set of questions for fingers and for the mouse: presses, clicks, flicks, pinches, and keys.
// Positions are screen pixels from the bottom left, and times are milliseconds.
#pragma once

#include <deque>
#include <set>

#include "foundation/util/Arrow.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace LocalApplication {

// How long a press may have lasted to count; 0 is no limit.
struct PressTime {
    int shortPressTime = 0;
    int longPressTime = 0;
};

// With `check`, a question is answered as if nothing had happened while the pointer is on a widget. Each Find
// gives the first touch from `start` on for which the answer is yes, or -1.
class GameInput : public Component {
public:
    struct TouchRecord : Touch {
        Vec2 startPosition{};
        // Since the last frame.
        Vec2 movement{};
    };

    static constexpr int TraceQueryCount = 20;
    static constexpr float ClickDistance = 10;
    static constexpr PressTime ClickTime{.shortPressTime = 400};

    static void Describe(Description<GameInput>& d);

    bool IsTouchPlatform() const { return touchScreen; }
    static bool IsPointerOverUiObject(bool check = true);
    // The mouse is always one touch, which is Cancelled while no button is down.
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    const TouchRecord& GetTouch(int n = 0) const { return touches.at(touchScreen ? n : 0); }
    // Touches keep themselves up to date.
    void UpdateTouch() {}

    // Zero for a touch that is not there.
    Vec2 GetPos2d(int n = 0) const { return TouchOrNone(n).position; }
    Vec3 GetPos(int n = 0) const { return {GetPos2d(n), 0}; }
    float GetX(int n = 0) const { return GetPos2d(n).x; }
    float GetY(int n = 0) const { return GetPos2d(n).y; }
    float GetDx(int n = 0, bool check = false) const { return Movement(n, check).x; }
    float GetDy(int n = 0, bool check = false) const { return Movement(n, check).y; }

    // Down and Up last for one frame, and Button while it is held.
    bool IsDown(int n = 0, bool check = false) const;
    bool IsButton(int n = 0, PressTime time = {}, bool check = false) const;
    bool IsUp(int n = 0, PressTime time = {}, bool check = false) const;
    bool IsShortUp(bool check = false) const { return IsUp(0, {.shortPressTime = 500}, check); }
    bool IsClick(int n = 0, float distance = ClickDistance, PressTime time = ClickTime,
                 bool check = false) const;
    int FindDown(int start = 0, bool check = false) const;
    int FindButton(int start = 0, bool check = false) const;
    int FindUp(int start = 0, PressTime time = {}, bool check = false) const;
    int FindClick(int start = 0, bool check = false) const;
    Vec3 LastDownPos() const { return lastDownPos; }
    std::int64_t GetLastButtonTimeMillis() const { return lastButtonTime - lastDownTime; }

    // From where the touch began. X and Y are 0 unless it is held, and are remembered when it is.
    static float GetSwipeDistance(const TouchRecord& touch);
    float GetSwipeDistanceX(int n = 0) { return MeasureSwipe(n, 0); }
    float GetSwipeDistanceY(int n = 0) { return MeasureSwipe(n, 1); }
    float GetLastSwipeDistanceX() const { return lastSwipeDistance.x; }
    float GetLastSwipeDistanceY() const { return lastSwipeDistance.y; }

    // The flick that ended in this frame.
    Vec3 GetFlickVector() const { return flick.vector; }
    Arrow GetFlickDirection() const { return flick.direction; }
    bool IsFlickUp() const { return flick.direction == Arrow::Up; }
    bool IsFlickDown() const { return flick.direction == Arrow::Down; }
    bool IsFlickLeft() const { return flick.direction == Arrow::Left; }
    bool IsFlickRight() const { return flick.direction == Arrow::Right; }
    // What the last quick release was; Unknown when it was no flick.
    bool IsLastFlickUp() const { return lastFlick.direction == Arrow::Up; }
    bool IsLastFlickDown() const { return lastFlick.direction == Arrow::Down; }
    bool IsLastFlickLeft() const { return lastFlick.direction == Arrow::Left; }
    bool IsLastFlickRight() const { return lastFlick.direction == Arrow::Right; }
    bool IsLastFlickUnknown() const { return lastFlick.direction == Arrow::Unknown; }
    void ClearLastFlick() { lastFlick = {}; }
    // The shortest flick.
    static float GetFlickDistance();

    // The latest positions of the press, oldest first.
    void AddTracePosition(Vec3 position);
    void ClearTracePosition() { trace.clear(); }
    std::vector<Vec3> GetPositionHistory() const { return {trace.begin(), trace.end()}; }
    Vec3 GetTraceVector(int offsetFromFirst = 0, int offsetFromLast = 0) const;
    static bool CheckTraceVector(Vec3 whole, Vec3 recent);

    // How far two fingers have spread: in this pinch, in the last one, and in this frame.
    bool IsPinching() const { return isPinching; }
    float GetPinchMagnitude() const { return isPinching ? lastPinchMagnitude : 0; }
    float GetLastPinchMagnitude() const { return lastPinchMagnitude; }
    float GetDeltaPinchMagnitude() const { return deltaPinchMagnitude; }

    // A masked key counts as untouched until the next frame. The OncePerFrame forms mask what they report.
    void SetKeyMask(KeyCode key) { keyMask.insert(key); }
    bool GetKey(KeyCode key) const { return !keyMask.contains(key) && Input::KeyHeld(key); }
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const { return !keyMask.contains(key) && Input::KeyReleased(key); }
    bool GetKeyDownOncePerFrame(KeyCode key) { return GetKeyDown(key) && keyMask.insert(key).second; }
    bool GetKeyUpOncePerFrame(KeyCode key) { return GetKeyUp(key) && keyMask.insert(key).second; }
    // With the highest digit that went down.
    static void CheckNumKeyDown(const std::function<void(int)>& onKeyDown);
    // With the direction of each key that is held; the Vi form takes K, J, H and L first.
    static void CheckArrowKeyWithVector2(const std::function<void(Vec2)>& onKey);
    static void CheckViArrowKeyWithVector2(const std::function<void(Vec2)>& onKey);

    // Reads each finger, instead of the primary pointer as a mouse.
    bool touchScreen = false;

private:
    struct Flick {
        Vec3 vector{};
        Arrow direction = Arrow::Empty;
    };

    // Before the components that ask it.
    int UpdateOrder() const override { return std::numeric_limits<int>::min(); }
    void OnUpdate() override;
    void ReadFingers();
    void ReadMouse();
    void UpdateTrace();
    void UpdateFlick();
    void UpdatePinch();

    TouchRecord TouchOrNone(int n) const;
    Vec2 Movement(int n, bool check) const;
    float MeasureSwipe(int n, int axis);
    bool Counts(int n, PressTime time, bool check) const;
    int Find(int start, const std::function<bool(int)>& test) const;

    std::vector<TouchRecord> touches{{{.phase = Touch::Phase::Cancelled}}};
    Vec3 lastDownPos{};
    std::deque<Vec3> trace;
    Flick flick, lastFlick;
    std::int64_t lastDownTime = 0, lastButtonTime = 0;
    Vec2 lastSwipeDistance{};
    bool isPinching = false;
    float distOnPinchStart = 0, lastPinchMagnitude = 0, deltaPinchMagnitude = 0;
    std::set<KeyCode> keyMask;
};

}  // namespace LocalApplication
