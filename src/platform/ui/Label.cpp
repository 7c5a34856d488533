/*
 * Shows a text, or the translated phrase that stands for it, and reports the size that it needs.
 * Shown picks the string, and measuring, layout and drawing all start from it. The phrases are
 * shared by all labels, while each label caches its own lookup, two measurements and a text block.
 */
#include "platform/ui/Label.h"

#include <glm/common.hpp>

#include "platform/scene/Description.h"

namespace {

Label::Phrases phrases;
// Counts the changes to the phrases, so that each label knows when to look its text up again.
int edition = 1;

}  // namespace

Label::Label() {
    color = Ink;
    takesTaps = false;
}

void Label::Describe(Description<Label>& d) {
    d.Base<Graphic>();
    d.Field("text", &Label::text);
    d.Field("size", &Label::size);
    d.Field("alignment", &Label::alignment);
    d.Field("padding", &Label::padding);
    d.Field("lineSpacing", &Label::lineSpacing);
    d.Field("bold", &Label::bold);
    d.Field("italic", &Label::italic);
    d.Field("tags", &Label::tags);
    d.Field("wrap", &Label::wrap);
    d.Field("truncate", &Label::truncate);
    d.Field("shrink", &Label::shrink);
    d.Field("minSize", &Label::minSize);
    d.Field("outline", &Label::outline);
    d.Field("outlineWidth", &Label::outlineWidth);
    d.Field("shadow", &Label::shadow);
    d.Field("shadowOffset", &Label::shadowOffset);
}

void Label::SetPhrases(Phrases translations) {
    phrases = std::move(translations);
    // Labels may still point into the map that was just replaced. The new edition makes Shown look
    // up again before it follows such a pointer.
    ++edition;
}

// Without a translation this returns the argument itself, so the argument has to outlive the
// result.
const std::string& Label::Translate(const std::string& phrase) {
    const auto found = phrases.find(phrase);
    return found == phrases.end() ? phrase : found->second;
}

const std::string& Label::Shown() const {
    if (!tags) return text;
    if (phrasesEdition != edition || lookedUp != text) {
        phrasesEdition = edition;
        lookedUp = text;
        // Looks up the member copy, since the pointer may end up referring to it.
        translation = &Translate(lookedUp);
    }
    return *translation;
}

TextStyle Label::Style() const {
    return {size, lineSpacing, bold, italic, tags};
}

// Lays the text out again only when the string, style or width differs from the last call. The
// size is rounded up, so that a box made from it is not a fraction too small.
Vec2 Label::Measured(Measure& last, float width) const {
    const std::string& shown = Shown();
    if (shown.empty()) return {};
    if (last.width != width || last.style != Style() || last.text != shown)
        last = {shown, Style(), width, glm::ceil(TextLayout::Of(shown, Style(), width).size)};
    return last.size;
}

float Label::PreferredWidth() const {
    return Measured(unwrapped, TextLayout::Unlimited).x + Padding().x;
}

float Label::PreferredHeight() const {
    // With an extent of 200 and 10 of padding on either side, the text wraps at 180. The width
    // must therefore be settled first.
    const float width = wrap ? Object().Ui().Extent().x - Padding().x : TextLayout::Unlimited;
    return Measured(wrapped, width).y + Padding().y;
}

std::optional<float> Label::Preferred(Axis axis) const {
    return axis == AxisX ? PreferredWidth() : PreferredHeight();
}

TextBlock& Label::Block(Vec2 extent) const {
    block.Set(Shown(), Style(),
              {extent - Padding(), AnchorPoint(alignment), wrap, truncate,
               shrink ? std::optional(minSize) : std::nullopt});
    return block;
}

const TextLayout& Label::Lines() const {
    return Block(Object().Ui().Extent()).Layout();
}

void Label::DrawText(DrawList& list, const Brush& brush) {
    if (color.a <= 0) return;
    const TextPaint paint{color, brush.tint, outline, outlineWidth, shadow, shadowOffset, brush.canvasScale};
    // The lower left corner of the padded area, to match the extent that Block reduces by the
    // padding.
    const Affine corner{.origin = brush.rect.min + Vec2(padding.left, padding.bottom)};
    Block(brush.rect.size).Draw(list, brush.Placement() * corner, paint, brush.clip);
}
