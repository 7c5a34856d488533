// A cursor that lays out lines and buttons one after another, in Component::OnOverlay. Lengths are screen
// pixels from the top left. Items go downwards and a line break starts a column, or, once the direction is
// switched, they go rightwards and it starts a row.
#pragma once

#include <algorithm>
#include <optional>

#include "foundation/log/Log.h"
#include "platform/scene/Event.h"
#include "platform/ui/Overlay.h"

namespace LocalApplication {

class LinearLayoutDrawer {
public:
    static constexpr int LinesPerScreen = 50;

    LinearLayoutDrawer(float x, float y, float addendX, float addendY) { Init(x, y, addendX, addendY); }
    // Without an addend, an empty step is the size of an "A".
    static LinearLayoutDrawer Create(float x = 0, float y = 0,
                                     const Overlay::Style& style = CreateGUIStyle(LinesPerScreen));
    static LinearLayoutDrawer Create(float x, float y, float addend) { return {x, y, addend, addend}; }
    static LinearLayoutDrawer& Instance();

    void Init(float startX, float startY, float addendX, float addendY);
    void Init(float x, float y);
    void UpdateAddend();

    static Overlay::Style CreateGUIStyle(int maxLine);
    // For the styles that are made from now on.
    static void SetColor(Color c) { textColor = c; }
    void SetTextColor(Color c) { Style().color = c; }
    Overlay::Style& Style();
    static float CalcGuiStringWidth(const Overlay::Style& style, std::string_view s = "A") {
        return Overlay::Measure(s, style).x;
    }
    static float CalcGuiStringHeight(const Overlay::Style& style, std::string_view s = "A") {
        return Overlay::Measure(s, style).y;
    }

    void DrawString(std::string_view s);
    void DrawStringBG(std::string_view s) { DrawString(s); }
    void DrawStringf(std::string_view format, const auto&... values) {
        DrawString(StringExtensions::Fmt(format, values...));
    }
    void DrawStringj(const nlohmann::ordered_json& o, int formatType = 0) {
        DrawString(Log::ToJson(o, formatType));
    }
    void Button(float w, std::string_view s, const Action& action = {});

    // Empty steps.
    void Draw() { IncrementXY(1); }
    void DrawBlank(int count) { IncrementXY(count); }
    void IncrementXY(int times);
    // By whole pixels.
    void AutoMove(float x, float y);
    void NewLine();

    void SwitchDirection() { isDirectionHorizontal = !isDirectionHorizontal; }
    void SwitchDirectionToVertical(bool beforeNewLine = false) { Turn(false, beforeNewLine); }
    void SwitchDirectionToHorizontal(bool beforeNewLine = false) { Turn(true, beforeNewLine); }

    void ResetX() { current.x = start.x; }
    void ResetY() { current.y = start.y; }
    void ResetNewlineXY() { newLine = addend; }
    void Reset();

    float CurrentX() const { return current.x; }
    float CurrentY() const { return current.y; }

private:
    void Turn(bool horizontal, bool beforeNewLine);
    void UpdateNewLineX(float x) { newLine.x = std::max(newLine.x, x); }
    void UpdateNewLineY(float y) { newLine.y = std::max(newLine.y, y); }
    void UpdateNewLineXY(float x, float y);

    static inline Color textColor = Color::White();

    Vec2 start{}, current{};
    // An empty step, and how far the next line break goes.
    Vec2 addend{}, newLine{};
    bool isDirectionHorizontal = false;
    std::optional<Overlay::Style> style;
};

}  // namespace LocalApplication
