// The model of a file browser over the application's folders. It has no screen of its own.
#pragma once

#include <array>

#include "foundation/files/FileUtil.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Stream.h"

namespace LocalApplication {

class Filer {
public:
    static constexpr std::array rootDirectorieLabels{"Data",       "Cache",       "Image",
                                                     "QR Private", "QR External", "Photo"};

    // The submit stream of a new browser.
    static Stream<std::string> OpenAsObservable(Color color = {0, 0, 0, 0.9f});

    // These start in the data folder unless another is given.
    void Open(const std::optional<std::string>& initialDirectory = {}) {
        Open(Color::Clear(), initialDirectory);
    }
    void Open(Color color, const std::optional<std::string>& initialDirectory = {});
    void Init(const std::optional<std::string>& initialDirectory = {});

    // Anything but a folder changes nothing.
    void UpdateFileInfo(const std::string& directory);
    void ChangeDirectory(const std::string& directory) { UpdateFileInfo(directory); }
    void Reflesh() { UpdateFileInfo(currentDirectory); }
    // Publishes the current folder on OnClose, and destroys the panel.
    void Dispose();

    Stream<std::string> OnSubmit() const { return onSubmit.AsStream(); }
    Stream<std::string> OnClose() const { return onClose.AsStream(); }

    // Where a browser with a screen would build it.
    SceneObject* CreateUi() { return nullptr; }
    void InitFileListButton() {}
    void OpenFileInfoPanel(const FileUtil::FileInfo&) {}

    Ref<SceneObject> rootPanel;
    Color panelColor = Color::Clear();
    std::array<std::string, rootDirectorieLabels.size()> rootDirectories;
    std::string currentDirectory;
    std::vector<FileUtil::FileInfo> infos;

private:
    Subject<std::string> onSubmit, onClose;
};

}  // namespace LocalApplication
