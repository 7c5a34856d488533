/*
 * Turns the words of a claim into a function that can be called again and again, each time looking
 * at the game as it is then. ReadClaim only parses; the first word picks the finder, and a word
 * that is no known kind is taken as the name of a save field. Each finder returns what it saw
 * along with the verdict, so that a failed claim can be explained.
 */
#include "play/Expectations.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "foundation/behaviours/NumObjCreater.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Pointer.h"
#include "play/Controls.h"
#include "play/SaveFields.h"

namespace {

using Texts = std::vector<std::string>;

// So that words can be expected across a label's line breaks.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

Texts Last(const Texts& texts) {
    // Only the latest entry counts. Before there is one the list is empty, and no claim about it
    // holds.
    return texts.empty() ? Texts() : Texts{texts.back()};
}

// The kinds of claim that hold when one of some texts contains the rest of the line.
const std::map<std::string, Texts (*)(const HeadlessHost&)> Sources{
    {"text", [](const HeadlessHost&) { return Interface::VisibleTexts(); }},
    {"scene", [](const HeadlessHost&) { return Texts{World::Get().SceneName()}; }},
    {"music", [](const HeadlessHost& host) { return Texts{host.speaker.music}; }},
    {"sound", [](const HeadlessHost& host) { return Last(host.speaker.effects); }},
    {"link", [](const HeadlessHost& host) { return Last(host.application.openedLinks); }},
    {"shared",
     [](const HeadlessHost& host) {
         Texts texts;
         for (const auto& shared : host.shareSheet.shared) texts.push_back(shared.text);
         return texts;
     }},
    {"notification",
     [](const HeadlessHost& host) {
         Texts texts;
         for (const auto& [id, waiting] : host.notifier.waiting)
             texts.push_back(waiting.at.Format() + " " + waiting.message);
         return texts;
     }},
    {"quit", [](const HeadlessHost& host) { return host.application.quitAsked ? Texts{"quit"} : Texts(); }},
};

// Matches part of a text, with case and spaces as they stand. Empty words are found in any text,
// so a bare "quit" holds once quitting was asked, but they still fail on an empty list.
Finding FindWords(Texts texts, const std::string& wanted) {
    std::ranges::transform(texts, texts.begin(), OnOneLine);
    return {
        std::ranges::any_of(texts, [&](const std::string& text) { return text.find(wanted) != text.npos; }),
        fmt::format("[{}]", fmt::join(texts, " | "))};
}

Finding FindControl(const std::string& name) {
    // Being in sight is not enough here, unlike for "visible": at least one of the objects with
    // this name must also be reachable.
    const auto count = std::ranges::count_if(Controls::Named(name), [](const SceneObject* control) {
        return Pointer::Reach(*control).has_value();
    });
    return {count > 0, fmt::format("{} within reach", count)};
}

// The numbers in sight that are drawn with pictures of digits.
Finding FindNumber(const std::string& wanted) {
    Texts numbers;
    for (const auto* number : World::Get().Root().FindAllInChildren<NumObjCreater>()) {
        std::string digits;
        // Each digit goes in front of those before it, so the images have to come with the lowest
        // digit first: sprites ending in 2, 4 and 1 read as 142. Every visible image needs a
        // sprite name that ends in its digit.
        for (const Image* digit : number->Object().FindAllInChildren<Image>())
            if (!Interface::VisibleRect(digit->Object()).Empty())
                digits.insert(0, 1, digit->sprite.name.back());
        if (!digits.empty()) numbers.push_back(digits);
    }
    // The whole number has to match, so 14 does not find 142.
    return {std::ranges::count(numbers, wanted) > 0, fmt::format("[{}]", fmt::join(numbers, " | "))};
}

Finding CompareField(const std::string& field, const std::string& wanted) {
    const auto value = SaveField(field);
    if (!value) return {false, "no such field in the record"};
    // Comparisons with > and < are numeric and strict, so ">100" fails at 100. Without a sign the
    // texts must be equal, and "05" is not "5".
    if (wanted.starts_with('>')) return {Words(*value).Number() > Words(wanted.substr(1)).Number(), *value};
    if (wanted.starts_with('<')) return {Words(*value).Number() < Words(wanted.substr(1)).Number(), *value};
    return {*value == wanted, *value};
}

}  // namespace

std::function<Finding()> ReadClaim(Words& words, const Player& player) {
    if (words.Skip("no")) {
        return [claim = ReadClaim(words, player)] {
            const Finding finding = claim();
            return Finding{!finding.holds, finding.found};
        };
    }
    const std::string kind = words.Next(), wanted = words.Rest();
    if (Sources.contains(kind))
        return [=, &player] { return FindWords(Sources.at(kind)(player.host), wanted); };
    if (kind == "number") return [=] { return FindNumber(wanted); };
    if (kind == "control") return [=] { return FindControl(wanted); };
    if (kind == "visible") return [=] { return Finding{!Controls::Named(wanted).empty(), "otherwise"}; };
    return [=] { return CompareField(kind, wanted); };
}
