/*
 * Resolves a sound's name to its file through Assets; Read rejects an unknown name at its node, so
 * the error tells where it was written.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/Assets.h"

AudioClip AudioClip::Find(std::string_view name) {
    const auto file = Assets::Get().Locate("sound/" + std::string(name) + ".ogg");
    return file ? AudioClip{std::string(name), *file} : AudioClip{};
}

void Read(const Yaml& node, AudioClip& clip) {
    const std::string& name = node.Text();
    clip = name.empty() ? AudioClip{} : AudioClip::Find(name);
    if (!clip && !name.empty()) node.Fail("unknown sound '" + name + "'");
}
