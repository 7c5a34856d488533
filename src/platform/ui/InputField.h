// A box that the player types in. It draws its own text, placeholder, caret and selection over whatever image
// its object has. A tap gives it the focus; Enter, the back key or a tap elsewhere ends the editing.
#pragma once

#include <string>

#include "platform/graphics/TextBlock.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"

struct Keystroke;

class InputField : public Control {
public:
    NAMED_MEMBER_ENUM(Content, Any, Integer, Decimal, Alphanumeric, Email, Password);

    static void Describe(Description<InputField>& d);

    // The field that has the focus, if any.
    static InputField* Current();
    bool Focused() const { return Current() == this; }
    void Focus();
    // Fires onEndEdit if it had the focus.
    void EndEdit();
    // Keeps to the content type and the limit, and fires onChanged if that is a change.
    // Writing `text` does neither.
    void SetText(std::string_view newText);
    // What the box shows: the text, its mask, or the placeholder.
    std::string Shown() const;

    bool Wants(PointerKind kind) const override;
    void DrawText(DrawList& list, const Brush& brush) override;
    bool TakesTapAt(Vec2 point, const Brush& brush) const override { return brush.rect.Contains(point); }

    std::string text;
    std::string placeholder;
    // In characters; 0 for none.
    int characterLimit = 0;
    Content content = Content::Any;
    // Wraps, starts at the top, and takes Enter as a line break.
    bool multiline = false;

    float size = 28;
    Color color = Graphic::Ink;
    Anchor alignment = Anchor::MiddleLeft;
    Margins padding{18, 12, 18, 12};

    Event<const std::string&> onChanged, onEndEdit;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void Apply(const Keystroke& stroke);
    void MoveCaret(int index, bool extend);
    void KeepCaretInText();
    void Erase(int step);
    int IndexOnLine(int lineStep, std::optional<float> x);
    void ReplaceSelection(std::u32string_view typed);
    void CopySelection() const;
    void DropFocus();
    void ReportCaret();

    int Length() const;
    std::u32string Composing() const;
    std::string Masked(std::u32string characters) const;
    Rect TextArea() const;
    // How much higher than the box the text is.
    float Overhang() const;
    void Refresh();
    int IndexAt(Vec2 pixel);
    Rect CaretRect(int index) const;
    void ScrollToCaret(int index);
    std::vector<Rect> SpanRects(int begin, int end) const;

    TextBlock block, hint;
    // The selection lies between these two characters.
    int caret = 0, anchor = 0;
    Vec2 scroll{};
    double lastMoved = 0;
};
