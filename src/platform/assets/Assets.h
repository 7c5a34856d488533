// The baked content, by asset path. No path can lead out of the content folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Yaml.h"
#include "platform/core/Bytes.h"
#include "platform/core/Facility.h"
#include "platform/graphics/Sprite.h"

class Assets : public Facility<Assets> {
public:
    // A file is taken from the first folder that has it, so a test can lay its own tables over the real ones.
    // Throws ContentError when a folder is missing.
    explicit Assets(std::vector<std::string> folders);
    ~Assets() override;

    // The folder that the build bakes, found from where the running program lies.
    static std::string BakedFolder();
    // The last of the folders.
    const std::string& Folder() const;

    // These take a file's name below the content folder, such as "tables/ItemDataBase.yaml".
    std::optional<std::string> Locate(std::string_view file) const;
    std::optional<Bytes> ReadBytes(std::string_view file) const;
    // Throws ContentError when the file is missing or malformed.
    Yaml ReadYaml(std::string_view file) const;
    // Every file below a folder, sorted, named from the content folder.
    std::vector<std::string> List(std::string_view folder) const;

    // The picture baked from art/<path>.svg, or an empty sprite. Its pixels are decoded when first needed.
    Sprite FindSprite(std::string_view path);
    // Drops decoded pixels that have not been used lately. Their sprites stay valid.
    void UnloadUnused();

private:
    struct State;
    std::unique_ptr<State> state;
};
