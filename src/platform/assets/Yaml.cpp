#include "platform/assets/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

// Turns the parser's nodes into ours. Each alias becomes a copy of what it names, so ten lines whose aliases
// each name the line before nine times make a file of 450 bytes stand for billions of values. The memory that
// a file's values take is therefore bounded.
class YamlBuilder {
public:
    YamlBuilder(std::string fileName, std::size_t length)
        : file(std::make_shared<const std::string>(std::move(fileName))),
          bound(MemoryBound(length)),
          left(bound) {}

    // A value takes about 120 bytes, and at least two characters of a file without aliases, so no such file
    // comes near 64 bytes for each of its own. The rest lets a short file repeat its pieces many times.
    static constexpr std::size_t MemoryBound(std::size_t length) { return 64 * length + 4 * 1024 * 1024; }

    Yaml Convert(const YAML::Node& source, int depth) {
        // An alias can name a node from inside itself.
        constexpr int MaxDepth = 200;

        Yaml node;
        node.file = file;
        node.line = source.Mark().line + 1;
        if (depth > MaxDepth) node.Fail("nested too deeply");
        Spend(sizeof(Yaml));

        if (source.IsScalar()) {
            node.kind = Yaml::Kind::Scalar;
            node.text = source.Scalar();
            Spend(node.text.size());
        } else if (source.IsSequence()) {
            node.kind = Yaml::Kind::List;
            for (const auto& item : source) node.children.push_back(Convert(item, depth + 1));
        } else if (source.IsMap()) {
            node.kind = Yaml::Kind::Map;
            for (const auto& entry : source) {
                Yaml value = Convert(entry.second, depth + 1);
                value.key = entry.first.Scalar();
                value.line = entry.first.Mark().line + 1;
                Spend(value.key.size());
                if (node.Find(value.key)) value.Fail("'" + value.key + "' is given twice");
                node.children.push_back(std::move(value));
            }
        }
        return node;
    }

    const std::shared_ptr<const std::string> file;

private:
    const std::size_t bound;
    std::size_t left;

    // Where the bound is passed tells nothing, since a copy has the line of what it copies.
    void Spend(std::size_t bytes) {
        if (bytes > left)
            throw ContentError(
                fmt::format("{}: its aliases make it stand for more than {} bytes of values", *file, bound));
        left -= bytes;
    }
};

Yaml Yaml::Parse(const std::string& text, std::string fileName) {
    YamlBuilder builder(std::move(fileName), text.size());
    try {
        return builder.Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", *builder.file, error.mark.line + 1, error.msg));
    }
}

Yaml Yaml::Load(const std::string& path) {
    std::error_code ignored;
    std::ifstream stream(path);
    if (!stream || std::filesystem::is_directory(path, ignored))
        throw ContentError(path + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), path);
}

const std::string& Yaml::Text() const {
    if (Is(Kind::List) || Is(Kind::Map)) Fail("expected a single value");
    return text;
}

std::span<const Yaml> Yaml::Items() const {
    if (Is(Kind::Scalar) || Is(Kind::Map)) Fail("expected a list");
    return children;
}

std::span<const Yaml> Yaml::Entries() const {
    if (Is(Kind::Scalar) || Is(Kind::List)) Fail("expected keys with values");
    return children;
}

const Yaml* Yaml::Find(std::string_view wantedKey) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, wantedKey, &Yaml::key);
    return found == entries.end() ? nullptr : &*found;
}

const Yaml& Yaml::operator[](std::string_view wantedKey) const {
    const Yaml* node = Find(wantedKey);
    if (!node) Fail(fmt::format("'{}' is missing", wantedKey));
    return *node;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Yaml& entry : Entries())
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail("unknown key '" + entry.key + "'");
}

Yaml Yaml::WithText(std::string newText) const {
    Yaml node;
    node.kind = Kind::Scalar;
    node.text = std::move(newText);
    node.file = file;
    node.line = line;
    return node;
}

void Yaml::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}

namespace {

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
    const auto result = std::from_chars(text.begin(), text.end(), value, base...);
    return result.ec == std::errc() && result.ptr == text.end();
}

// A list of at least `required` numbers, or one number for all of the first `required`.
void ReadNumbers(const Yaml& node, std::size_t required, std::initializer_list<float*> targets) {
    if (node.Is(Yaml::Kind::Scalar)) {
        for (float* target : std::span(targets).first(required)) Read(node, *target);
        return;
    }
    const auto items = node.Items();
    if (items.size() < required || items.size() > targets.size())
        node.Fail(fmt::format("expected {} numbers", targets.size()));
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], *targets.begin()[i]);
}

}  // namespace

void Read(const Yaml& node, bool& value) {
    value = node.Text() == "true";
    if (!value && node.Text() != "false") node.Fail("expected true or false");
}

void Read(const Yaml& node, int& value) {
    if (!ParseNumber(node.Text(), value)) node.Fail("expected a whole number");
}

void Read(const Yaml& node, float& value) {
    if (!ParseNumber(node.Text(), value) || !std::isfinite(value)) node.Fail("expected a number");
}

void Read(const Yaml& node, std::string& value) {
    value = node.Text();
}

void Read(const Yaml& node, Vec2& value) {
    ReadNumbers(node, 2, {&value.x, &value.y});
}

void Read(const Yaml& node, Vec3& value) {
    ReadNumbers(node, 2, {&value.x, &value.y, &value.z});
}

void Read(const Yaml& node, Color& value) {
    if (node.Is(Yaml::Kind::List)) return ReadNumbers(node, 3, {&value.r, &value.g, &value.b, &value.a});

    const std::string text = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
    std::uint32_t packed = 0;
    if (text.size() != 9 || text.front() != '#' || !ParseNumber(text.substr(1), packed, 16))
        node.Fail("expected a colour such as \"#3f8a5c\", in quotes");
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(const Yaml& node, Margins& value) {
    ReadNumbers(node, 4, {&value.left, &value.top, &value.right, &value.bottom});
}
