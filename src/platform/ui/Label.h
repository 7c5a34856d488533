// Text in a rectangle. It knows the tags <b>, <i>, <size=N> and <color=#rrggbb> or <color=red>.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/graphics/TextBlock.h"
#include "platform/ui/Graphic.h"

class Label : public Graphic {
public:
    using Phrases = std::unordered_map<std::string, std::string>;

    Label();
    static void Describe(Description<Label>& d);

    // A label of the game's own text shows the translation of a phrase that is its whole text.
    static void SetPhrases(Phrases translations);
    static const std::string& Translate(const std::string& phrase);
    // The text after translation, with its tags.
    const std::string& Shown() const;

    // The width without wrapping, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // The lines as they are drawn, after shrinking.
    const TextLayout& Lines() const;

    std::optional<float> Preferred(Axis axis) const override;
    void DrawText(DrawList& list, const Brush& brush) override;

    std::string text;
    float size = 28;
    Anchor alignment = Anchor::MiddleCenter;
    // Keeps the text off the edges of an image on the same object.
    Margins padding;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    // Off for text that is not the game's own: what the player wrote, the save holds or a server sent. That
    // is shown as it is, with neither its tags nor a phrase's translation.
    bool tags = true;

    bool wrap = true;
    // Leaves out the lines that do not fit; otherwise they overflow.
    bool truncate = false;
    // Makes the text smaller, down to `minSize`, until it fits.
    bool shrink = false;
    float minSize = 12;

    Color outline = Color::Clear();
    float outlineWidth = 2;
    Color shadow = Color::Clear();
    Vec2 shadowOffset{0, -2};

protected:
    void OnDisable() override { block.DropPixels(); }

private:
    struct Measure {
        std::string text;
        TextStyle style;
        float width = -1;
        Vec2 size{};
    };

    TextStyle Style() const;
    Vec2 Padding() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    Vec2 Measured(Measure& last, float width) const;
    TextBlock& Block(Vec2 extent) const;

    mutable TextBlock block;
    mutable Measure unwrapped, wrapped;
    // The last text that was looked up, and what it shows as.
    mutable std::string lookedUp;
    mutable const std::string* translation = nullptr;
    mutable int phrasesEdition = 0;
};
