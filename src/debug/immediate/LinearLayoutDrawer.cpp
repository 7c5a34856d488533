/*
 * Draws text and buttons at a cursor that moves by the size of what was drawn. Every draw ends in
 * AutoMove, which advances along the current direction and keeps the largest extent across it;
 * NewLine then uses that extent to clear the widest or tallest item.
 */
#include "debug/immediate/LinearLayoutDrawer.h"

#include <cmath>

#include "platform/graphics/Screen.h"

namespace LocalApplication {

LinearLayoutDrawer LinearLayoutDrawer::Create(float x, float y, const Overlay::Style& style) {
    LinearLayoutDrawer drawer(x, y, 0, 0);
    drawer.style = style;
    // Comes after the style is set, because the two-argument Init measures its empty step with
    // that style.
    drawer.Init(x, y);
    return drawer;
}

LinearLayoutDrawer& LinearLayoutDrawer::Instance() {
    static LinearLayoutDrawer instance = Create();
    return instance;
}

void LinearLayoutDrawer::Init(float startX, float startY, float addendX, float addendY) {
    start = {startX, startY};
    addend = {addendX, addendY};
    Reset();
}

void LinearLayoutDrawer::Init(float x, float y) {
    UpdateAddend();
    Init(x, y, addend.x, addend.y);
}

void LinearLayoutDrawer::UpdateAddend() {
    addend = Overlay::Measure("A", Style());
}

Overlay::Style LinearLayoutDrawer::CreateGUIStyle(int maxLine) {
    // Cut to a whole number: a height of 1136 and 50 lines give size 22.
    const int size = Screen::Get().Dimensions().y / maxLine;
    return {.size = static_cast<float>(size), .color = textColor};
}

Overlay::Style& LinearLayoutDrawer::Style() {
    // Drawers built with explicit addends have no style until it is first needed.
    if (!style) style = CreateGUIStyle(LinesPerScreen);
    return *style;
}

void LinearLayoutDrawer::DrawString(std::string_view s) {
    const Vec2 size = Overlay::Measure(s, Style());
    Overlay::Label({current, size}, s, Style());
    AutoMove(size.x, size.y);
}

void LinearLayoutDrawer::Button(float w, std::string_view s, const Action& action) {
    constexpr float Gap = 5;
    const float height = CalcGuiStringHeight(Style()) + Gap;
    if (Overlay::Button({current, {w, height}}, s, Style()) && action) action();
    AutoMove(w + Gap, height + Gap);
}

void LinearLayoutDrawer::IncrementXY(int times) {
    const Vec2 step = addend * static_cast<float>(times);
    AutoMove(step.x, step.y);
}

// Going down, an item of 30.6 by 22.4 moves y by 22 and raises newLine.x to at least 30.
void LinearLayoutDrawer::AutoMove(float x, float y) {
    if (isDirectionHorizontal) {
        current.x += std::trunc(x);
        UpdateNewLineY(std::trunc(y));
    } else {
        current.y += std::trunc(y);
        UpdateNewLineX(std::trunc(x));
    }
}

void LinearLayoutDrawer::UpdateNewLineXY(float x, float y) {
    UpdateNewLineX(x);
    UpdateNewLineY(y);
}

void LinearLayoutDrawer::NewLine() {
    const int along = isDirectionHorizontal ? 0 : 1, across = 1 - along;
    current[along] = start[along];
    // newLine starts from the addend, so a break with nothing drawn still moves by one empty step.
    current[across] += newLine[across];
    ResetNewlineXY();
}

void LinearLayoutDrawer::Reset() {
    current = start;
    ResetNewlineXY();
}

void LinearLayoutDrawer::Turn(bool horizontal, bool beforeNewLine) {
    if (isDirectionHorizontal == horizontal) return;
    // The break has to use the old direction, so it precedes the switch.
    if (beforeNewLine) NewLine();
    SwitchDirection();
}

}  // namespace LocalApplication
