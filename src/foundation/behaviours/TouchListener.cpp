/*
 * Proc copies the frame's touches into a fixed table indexed by finger number, and notes in three
 * lists which entries moved, began or ended. Init has to run first, since Proc writes through `at`
 * into a table that is empty until then. The entries persist from frame to frame, while the lists
 * are rebuilt on each call.
 */
#include "foundation/behaviours/TouchListener.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <ranges>

#include "foundation/util/Indexes.h"
#include "platform/input/Input.h"

using Info = TouchListener::TouchData::Info;

float TouchListener::TouchData::Distance() const {
    return glm::distance(startPos, pos);
}

float TouchListener::TouchData::HorizonValue() const {
    return std::abs(startPos.x - pos.x);
}

float TouchListener::TouchData::VerticalValue() const {
    return std::abs(startPos.y - pos.y);
}

void TouchListener::Init() {
    // Calling this again forgets the recorded touches, but the index lists stay until the next
    // Proc.
    touchs.assign(TouchDataMax, {});
}

void TouchListener::Proc() {
    touchs_Idx.clear();
    touchs_Begin_Idx.clear();
    touchs_Ended_Idx.clear();
    for (const Touch& touch : Input::Touches() | std::views::take(TouchDataMax)) {
        // Indexing by finger rather than by order of arrival lets a later phase find the start
        // point of its own touch. Finger 7 goes to entry 4, a negative one to entry 0.
        const int index = std::clamp(touch.finger, 0, TouchDataMax - 1);
        TouchData& entry = touchs.at(index);
        switch (touch.phase) {
            case Touch::Phase::Began:
                entry.info = Info::Began;
                // Setting both makes the distances start at 0. endPos and resVec keep the values
                // of the entry's previous touch until this one ends.
                entry.pos = entry.startPos = touch.position;
                touchs_Begin_Idx.push_back(index);
                break;
            case Touch::Phase::Moved:
                entry.info = Info::Moved;
                entry.pos = touch.position;
                touchs_Idx.push_back(index);
                break;
            case Touch::Phase::Ended:
                entry.info = Info::Ended;
                entry.pos = entry.endPos = touch.position;
                entry.resVec = entry.endPos - entry.startPos;
                touchs_Ended_Idx.push_back(index);
                break;
            case Touch::Phase::Resting:
            case Touch::Phase::Cancelled: break;
        }
    }
}

std::optional<TouchListener::TouchData> TouchListener::Get_TouchData(int idx) const {
    return LocalApplication::Util::TryGetValue(touchs, idx);
}

int TouchListener::Search_TouchId_forScrPos(Vec2 screenPos) const {
    int nearest = -1;
    float shortest = std::numeric_limits<float>::max();
    for (int i = 0; i < TouchCount(); ++i) {
        const float distance = glm::distance(screenPos, touchs[i].pos);
        // `<=` lets the later entry win a tie: if entries 1 and 3 are both 50 away, the result is
        // 3.
        if ((touchs[i].info == Info::Began || touchs[i].info == Info::Moved) && distance <= shortest) {
            nearest = i;
            shortest = distance;
        }
    }
    return nearest;
}
