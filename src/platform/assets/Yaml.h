// A parsed YAML value that remembers where it was written, so that every complaint names the file and line.
// `Read(node, value)` fills a value from it; overload it beside a type of your own.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

// A content or settings file is missing or wrong. The message is one line that names it.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Yaml {
public:
    enum class Kind { Nothing, Scalar, List, Map };

    static Yaml Parse(const std::string& text, std::string fileName);
    static Yaml Load(const std::string& path);

    bool Is(Kind wanted) const { return kind == wanted; }
    // The key that this value has in its map.
    const std::string& Key() const { return key; }

    // These three fail on another kind of node. Nothing reads as empty.
    const std::string& Text() const;
    std::span<const Yaml> Items() const;
    std::span<const Yaml> Entries() const;

    const Yaml* Find(std::string_view wantedKey) const;
    // Fails when the key is missing.
    const Yaml& operator[](std::string_view wantedKey) const;
    // Fails on a key that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    // A scalar that counts as written at this node's place.
    Yaml WithText(std::string newText) const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    // Leaves the value as it is when the key is missing.
    template <class T>
    void ReadIfPresent(std::string_view wantedKey, T& value) const {
        if (const Yaml* node = Find(wantedKey)) Read(*node, value);
    }

    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class YamlBuilder;

    Kind kind = Kind::Nothing;
    std::string key, text;
    std::vector<Yaml> children;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

void Read(const Yaml& node, bool& value);
void Read(const Yaml& node, int& value);
void Read(const Yaml& node, float& value);
void Read(const Yaml& node, std::string& value);
// [x, y], or one number for both.
void Read(const Yaml& node, Vec2& value);
// [x, y, z]; z may be left out and is then kept.
void Read(const Yaml& node, Vec3& value);
// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void Read(const Yaml& node, Color& value);
// [left, top, right, bottom], or one number for all.
void Read(const Yaml& node, Margins& value);

template <NamedEnum E>
void Read(const Yaml& node, E& value) {
    const auto member = EnumFromName<E>(node.Text());
    if (!member) node.Fail("unknown value '" + node.Text() + "'");
    value = *member;
}

template <class T>
void Read(const Yaml& node, std::vector<T>& values) {
    values.clear();
    for (const Yaml& item : node.Items()) values.push_back(item.As<T>());
}
