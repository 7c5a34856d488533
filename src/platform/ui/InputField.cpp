/*
 * Lets the player edit a text with keys, an input method and the pointer. Each frame OnUpdate
 * applies the keystrokes to the focused field, ends the edit on a tap elsewhere and reports the
 * caret to the screen. Typing, pasting, erasing and SetText all meet in ReplaceSelection, which
 * filters what comes in and fires onChanged. Positions count characters of the decoded text, with
 * `anchor` as the fixed end of the selection and `caret` as the moving one. Refresh lays the text
 * out again before positions are turned into places or back.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/core/Utf8.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Description.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"

namespace {

using Content = InputField::Content;

constexpr float CaretWidth = 2;
constexpr double BlinkPeriod = 1.1;
constexpr float HintAlpha = 0.45f;
constexpr Color SelectionColor{0.49f, 0.75f, 0.78f, 0.55f};

Ref<InputField> focused;

bool Has(std::u32string_view text, char32_t character) {
    return text.find(character) != text.npos;
}

// Whether a character may stand between two others.
bool Allows(Content content, char32_t c, std::u32string_view before, std::u32string_view after) {
    const bool digit = c >= U'0' && c <= U'9';
    const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // True if the text has none of this character yet, which allows one decimal point or one @ at
    // most.
    const bool first = !Has(before, c) && !Has(after, c);
    switch (content) {
        case Content::Integer:
        case Content::Decimal:
            // Nothing may go before a leading minus sign, not even a digit.
            if (after.starts_with(U'-')) return false;
            return digit || (c == U'-' && before.empty()) ||
                   (c == U'.' && first && content == Content::Decimal);
        case Content::Alphanumeric: return digit || letter;
        case Content::Email:
            return digit || letter || Has(U"!#$%&'*+-/=?^_`{|}~.", c) || (c == U'@' && first);
        default: return c >= U' ' && (c < 0x7F || c > 0x9F);
    }
}

}  // namespace

void InputField::Describe(Description<InputField>& d) {
    d.Base<Control>();
    d.Field("text", &InputField::text);
    d.Field("placeholder", &InputField::placeholder);
    d.Field("characterLimit", &InputField::characterLimit);
    d.Field("content", &InputField::content);
    d.Field("multiline", &InputField::multiline);
    d.Field("size", &InputField::size);
    d.Field("color", &InputField::color);
    d.Field("alignment", &InputField::alignment);
    d.Field("padding", &InputField::padding);
    d.Field("onChanged", &InputField::onChanged);
    d.Field("onEndEdit", &InputField::onEndEdit);
    d.Operation("Focus", &InputField::Focus);
}

InputField* InputField::Current() {
    return focused;
}

void InputField::Focus() {
    if (Focused()) return;
    if (focused) focused->EndEdit();
    // Tested after the other field's onEndEdit has run, since a listener may have disabled this
    // one.
    if (!Live() || !Responds()) return;
    focused = this;
    MoveCaret(Length(), false);
    ReportCaret();
}

// What an input method was still composing is kept, as the player saw it in the box.
void InputField::EndEdit() {
    if (!Focused()) return;
    // Read before DropFocus, as Composing() is empty without the focus. The focus goes before the
    // events fire, so a listener that calls EndEdit does not end the edit twice.
    const std::u32string composing = Composing();
    DropFocus();
    if (!composing.empty()) ReplaceSelection(composing);
    onEndEdit(std::string(text));
}

void InputField::DropFocus() {
    focused = nullptr;
    scroll = {};
    Screen::Get().SetCaret(std::nullopt);
}

void InputField::OnDisable() {
    // The edit is dropped without onEndEdit, and what was being composed is lost with it.
    if (Focused()) DropFocus();
    block.DropPixels();
    hint.DropPixels();
}

void InputField::SetText(std::string_view newText) {
    // Selects everything, so the new text goes through the same filter and limit as typing and
    // fires onChanged if it differs.
    anchor = 0;
    caret = Length();
    ReplaceSelection(Utf8::Decode(newText));
}

std::string InputField::Shown() const {
    return text.empty() ? Label::Translate(placeholder) : Masked(Utf8::Decode(text));
}

// Until it has the focus, a drag is left to the list that it may be in.
bool InputField::Wants(PointerKind kind) const {
    if (kind == PointerKind::Scroll) return multiline && Overhang() > 0;
    return IsPress(kind) || (IsDragging(kind) && Focused());
}

float InputField::Overhang() const {
    return block.Layout().size.y - TextArea().size.y;
}

// While it is being edited the text follows the caret, so the wheel moves that.
void InputField::OnScroll(const PointerEvent& event) {
    constexpr float LinesPerNotch = 3;
    const float lines = -event.delta.y * LinesPerNotch;
    if (Focused())
        MoveCaret(IndexOnLine(static_cast<int>(lines), std::nullopt), false);
    else
        scroll.y += lines * size * TextLayout::LineHeight;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    // Sets the anchor too, from which a following OnDrag extends the selection.
    if (Focused()) MoveCaret(IndexAt(event.position), false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (Focused()) return;
    const int index = IndexAt(event.position);
    Focus();
    MoveCaret(index, false);
}

void InputField::OnDrag(const PointerEvent& event) {
    MoveCaret(IndexAt(event.position), true);
}

void InputField::OnUpdate() {
    if (!Focused()) return;
    // Enter or Tab may end the edit partway, and the remaining strokes are then dropped.
    for (const Keystroke& stroke : Input::Keystrokes())
        if (Focused()) Apply(stroke);

    const auto tappedElsewhere = [this] {
        const SceneObject* hit = Pointer::WidgetAt(Input::PointerPosition());
        return !hit || !hit->IsWithin(Object());
    };
    if (!Responds() || Input::KeyPressed(Key::Back) || (Input::PointerPressed() && tappedElsewhere()))
        EndEdit();
    // Repeated each frame, because the field may move under a caret that stands still.
    if (Focused()) ReportCaret();
}

void InputField::Apply(const Keystroke& stroke) {
    KeepCaretInText();
    if (!stroke.text.empty()) return ReplaceSelection(Utf8::Decode(stroke.text));
    // These keys belong to the input method while it composes.
    if (!Composing().empty()) return;

    // With 2 to 5 selected, Left goes to 2 and Right to 5; neither steps on from there.
    const bool collapses = caret != anchor && !stroke.shift;
    switch (stroke.key) {
        case Key::Enter: return multiline ? ReplaceSelection(U"\n") : EndEdit();
        case Key::Tab: return EndEdit();
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        case Key::Left: return MoveCaret(collapses ? std::min(caret, anchor) : caret - 1, stroke.shift);
        case Key::Right: return MoveCaret(collapses ? std::max(caret, anchor) : caret + 1, stroke.shift);
        case Key::Up: return MoveCaret(IndexOnLine(-1, std::nullopt), stroke.shift);
        case Key::Down: return MoveCaret(IndexOnLine(1, std::nullopt), stroke.shift);
        case Key::Home: return MoveCaret(IndexOnLine(0, -TextLayout::Unlimited), stroke.shift);
        case Key::End: return MoveCaret(IndexOnLine(0, TextLayout::Unlimited), stroke.shift);
        case Key::SelectAll: anchor = 0; return MoveCaret(Length(), true);
        case Key::Copy: return CopySelection();
        case Key::Cut: CopySelection(); return ReplaceSelection({});
        case Key::Paste: return ReplaceSelection(Utf8::Decode(Screen::Get().Clipboard()));
        default: return;
    }
}

void InputField::MoveCaret(int index, bool extend) {
    caret = std::clamp(index, 0, Length());
    if (!extend) anchor = caret;
    lastMoved = Time::Elapsed();
}

// Code may have written `text` since the caret last moved.
void InputField::KeepCaretInText() {
    const int length = Length();
    caret = std::min(caret, length);
    anchor = std::min(anchor, length);
}

void InputField::Erase(int step) {
    // Selects the neighbouring character for ReplaceSelection to remove. At either end of the text
    // the clamp leaves nothing selected and nothing changes.
    if (caret == anchor) MoveCaret(caret + step, true);
    ReplaceSelection({});
}

// `x` is within the line; without it, straight above or below the caret.
int InputField::IndexOnLine(int lineStep, std::optional<float> x) {
    Refresh();
    const TextLayout& layout = block.Layout();
    const int line = layout.LineOf(caret) + lineStep;
    if (line < 0) return 0;
    if (line >= std::ssize(layout.lines)) return Length();
    return layout.IndexAt(line, x.value_or(CaretRect(caret).Centre().x - block.LineCorner(line).x));
}

void InputField::ReplaceSelection(std::u32string_view typed) {
    KeepCaretInText();
    const std::u32string old = Utf8::Decode(text);
    std::u32string before = old.substr(0, std::min(caret, anchor));
    const std::u32string after = old.substr(std::max(caret, anchor));
    for (const char32_t c : typed) {
        // Counts what is left on both sides: with a limit of 5 and "bc" selected in "abcd", three
        // characters still fit.
        if (characterLimit > 0 && std::ssize(before) + std::ssize(after) >= characterLimit) break;
        // Each character is judged against those already let in, so "1.2.3" pasted into an empty
        // Decimal field becomes "1.23".
        if (c == U'\n' ? multiline : Allows(content, c, before, after)) before += c;
    }
    text = Utf8::Encode(before + after);
    MoveCaret(static_cast<int>(before.size()), false);
    // Comes last, so that a listener finds the text and caret settled and may write to the text.
    if (before + after != old) onChanged(std::string(text));
}

void InputField::CopySelection() const {
    if (caret == anchor || content == Content::Password) return;
    Screen::Get().SetClipboard(
        Utf8::Encode(Utf8::Decode(text).substr(std::min(caret, anchor), std::abs(caret - anchor))));
}

int InputField::Length() const {
    return static_cast<int>(Utf8::Decode(text).size());
}

std::u32string InputField::Composing() const {
    return Focused() ? Utf8::Decode(Input::Composition()) : U"";
}

std::string InputField::Masked(std::u32string characters) const {
    // One mark for each character, so positions in the masked text match the real one.
    if (content == Content::Password) std::ranges::fill(characters, U'•');
    return Utf8::Encode(characters);
}

Rect InputField::TextArea() const {
    const Rect rect = Object().Ui().Local();
    return {rect.min + Vec2(padding.left, padding.bottom),
            rect.size - Vec2(padding.left + padding.right, padding.top + padding.bottom)};
}

// Lays out the text with whatever is being composed at the caret.
void InputField::Refresh() {
    KeepCaretInText();
    const TextStyle style{.size = size, .tags = false};
    const Vec2 point = AnchorPoint(alignment);
    const TextFrame frame{TextArea().size, {point.x, multiline ? 1 : point.y}, multiline};
    // Positions up to the caret are the same in the layout and in `text`; beyond it the layout's
    // are larger by the length of the composition.
    block.Set(Masked(Utf8::Decode(text).insert(caret, Composing())), style, frame);
    hint.Set(block.Layout().characters.empty() ? Label::Translate(placeholder) : "", style, frame);
}

int InputField::IndexAt(Vec2 pixel) {
    Refresh();
    const TextLayout& layout = block.Layout();
    // Takes out the area's corner and the scroll, to get the unscrolled coordinates that the
    // layout uses.
    const Vec2 point = Interface::ScreenToLocal(Object(), pixel) - TextArea().min - scroll;
    // Lines run downwards, so y falls. A point above the first line counts as on it, and one below
    // the last as on that.
    int line = 0;
    while (line + 1 < std::ssize(layout.lines) && point.y < block.LineCorner(line + 1).y) ++line;
    return layout.IndexAt(line, point.x - block.LineCorner(line).x);
}

// Like the rectangles of spans, from the bottom left of the unscrolled text area.
Rect InputField::CaretRect(int index) const {
    const TextLayout& layout = block.Layout();
    const float height = size * TextLayout::LineHeight;
    return {block.LineCorner(layout.LineOf(index)) + Vec2(layout.CaretX(index) - CaretWidth / 2, -height),
            {CaretWidth, height}};
}

std::vector<Rect> InputField::SpanRects(int begin, int end) const {
    const TextLayout& layout = block.Layout();
    std::vector<Rect> rects;
    while (begin < end) {
        const int stop = std::min(end, layout.lines[layout.LineOf(begin)].end);
        const auto& last = layout.characters[stop - 1];
        // One rectangle per line, with half a caret's width to spare at each side: a span from 10
        // to 50 starts at 9 and is 42 wide.
        Rect& rect = rects.emplace_back(CaretRect(begin));
        rect.size.x += last.x + last.advance - layout.CaretX(begin);
        begin = stop;
    }
    return rects;
}

// As little as shows the caret, and never so far that room is left after the text's end.
void InputField::ScrollToCaret(int index) {
    const Vec2 area = TextArea().size, place = CaretRect(index).Centre();
    const Vec2 end = CaretRect(static_cast<int>(block.Layout().characters.size())).Centre();
    if (multiline) {
        const float half = size * TextLayout::LineHeight / 2;
        // Raising the scroll moves the text up; half - end.y would set the last line on the bottom
        // of the area, and more would leave room below it.
        scroll.y = std::min(scroll.y, std::max(0.f, half - end.y));
        // With an area 100 high, lines of 20 and a caret centred at -30, a scroll of 0 rises to
        // 40, which puts the caret's line on the bottom edge. The outer bound keeps that line
        // under the top edge, and it wins if the area is lower than a line.
        scroll.y = std::min(std::max(scroll.y, half - place.y), area.y - half - place.y);
    } else {
        const float start = CaretRect(0).Centre().x;
        // With an area 100 wide and text from 0 to 250, the scroll stays between -150 and 0. A
        // caret at 180 then pulls it from 0 to -80 in the next step.
        scroll.x = end.x - start <= area.x ? 0 : std::min(std::max(scroll.x, area.x - end.x), -start);
        scroll.x = std::max(std::min(scroll.x, area.x - place.x), -place.x);
    }
}

void InputField::ReportCaret() {
    Refresh();
    const Affine toScreen = BrushOf(Object()).toScreen * Affine{.origin = TextArea().min + scroll};
    Screen::Get().SetCaret(toScreen.Bounds(CaretRect(caret)));
}

void InputField::DrawText(DrawList& list, const Brush& brush) {
    Refresh();
    const int composedEnd = caret + static_cast<int>(Composing().size());
    // Without the focus the scroll is the wheel's. The bound of 0 is applied last, so text shorter
    // than the area, whose Overhang is negative, is not shifted.
    if (Focused())
        ScrollToCaret(composedEnd);
    else if (multiline)
        scroll.y = std::max(std::min(scroll.y, Overhang()), 0.f);

    // A single line may be taller than the padding leaves it.
    const Rect area = TextArea();
    // A caret at the edge sticks out by half its width, which the clip must not cut off.
    const Vec2 leeway(CaretWidth, multiline ? 0 : std::min(padding.top, padding.bottom));
    Brush inner = brush;
    inner.ClipTo({area.min - leeway, area.size + 2.f * leeway});
    const Affine toScreen = brush.Placement() * Affine{.origin = area.min + scroll};
    const auto fill = [&](const Rect& rect, Color shade) {
        list.Add({}, {}, rect, toScreen, shade * brush.tint, inner.clip);
    };

    // Drawn before the text so that it lies beneath. While composing, the layout's positions past
    // the caret no longer match the selection's.
    if (Focused() && composedEnd == caret)
        for (const Rect& rect : SpanRects(std::min(caret, anchor), std::max(caret, anchor)))
            fill(rect, SelectionColor);
    TextPaint paint{.color = color, .tint = brush.tint, .restingScale = brush.canvasScale};
    if (!interactable) paint.color.a *= HintAlpha;
    block.Draw(list, toScreen, paint, inner.clip);
    paint.color = color.WithAlpha(color.a * HintAlpha);
    hint.Draw(list, toScreen, paint, inner.clip);
    if (!Focused()) return;

    for (const Rect& rect : SpanRects(caret, composedEnd)) fill({rect.min, {rect.size.x, CaretWidth}}, color);
    // Shown for the first 0.55 of each 1.1 seconds since the last MoveCaret, so the caret stays
    // visible while it moves.
    if (std::fmod(Time::Elapsed() - lastMoved, BlinkPeriod) < BlinkPeriod / 2)
        fill(CaretRect(composedEnd), color);
}
