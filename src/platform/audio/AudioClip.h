// A tune or an effect, baked as sound/<name>.ogg. An empty clip, which reads as false, is "no sound".
#pragma once

#include <string>
#include <string_view>

class Yaml;

struct AudioClip {
    // Empty when there is no such sound.
    static AudioClip Find(std::string_view name);

    std::string name;
    std::string file;

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// By name. An unknown one is an error; an empty one is no sound.
void Read(const Yaml& node, AudioClip& clip);
