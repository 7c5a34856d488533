// A table of up to five fingers with where each began, is and ended. Its owner calls Init once, and Proc
// once a frame.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

class TouchListener : public Component {
public:
    // Fingers beyond these share the last entry.
    static constexpr int TouchDataMax = 5;

    struct TouchData {
        enum class Info { NONE = -1, Began = 0, Moved = 1, Ended = 3 };

        float Distance() const;
        float HorizonValue() const;
        float VerticalValue() const;

        // A finger that rests or is cancelled keeps what was last recorded.
        Info info = Info::NONE;
        Vec2 pos{}, startPos{}, endPos{}, resVec{};
    };

    void Init();
    void Proc();

    int TouchCount() const { return static_cast<int>(touchs.size()); }
    std::optional<TouchData> Get_TouchData(int idx) const;
    // The nearest finger that is still down, or -1.
    int Search_TouchId_forScrPos(Vec2 screenPos) const;

    // The entries that moved, began and ended in this frame, and the first of each or -1.
    const std::vector<int>& Touch_IdxList() const { return touchs_Idx; }
    const std::vector<int>& TouchBegin_IdxList() const { return touchs_Begin_Idx; }
    const std::vector<int>& TouchEnded_IdxList() const { return touchs_Ended_Idx; }
    int Touch_Idx() const { return First(touchs_Idx); }
    int TouchBegin_Idx() const { return First(touchs_Begin_Idx); }
    int TouchEnded_Idx() const { return First(touchs_Ended_Idx); }

private:
    static int First(const std::vector<int>& list) { return list.empty() ? -1 : list.front(); }

    std::vector<TouchData> touchs;
    std::vector<int> touchs_Idx, touchs_Begin_Idx, touchs_Ended_Idx;
};
