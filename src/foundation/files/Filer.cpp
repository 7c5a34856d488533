#include "foundation/files/Filer.h"

#include "foundation/files/AppPath.h"
#include "foundation/util/Objects.h"

namespace LocalApplication {

Stream<std::string> Filer::OpenAsObservable(Color color) {
    Filer filer;
    filer.Open(color);
    return filer.OnSubmit();
}

void Filer::Open(Color color, const std::optional<std::string>& initialDirectory) {
    panelColor = color;
    Init(initialDirectory);
}

void Filer::Init(const std::optional<std::string>& initialDirectory) {
    using namespace AppPath;
    rootDirectories = {GetDataDirectory(),      GetCacheDirectory(),      GetImageDirectory(),
                       GetPrivateQrDirectory(), GetExternalQrDirectory(), GetPhotoDirectory()};
    UpdateFileInfo(initialDirectory.value_or(rootDirectories.front()));
}

void Filer::UpdateFileInfo(const std::string& directory) {
    auto entries = FileUtil::GetFileSystemInfos(directory);
    if (!entries) return;
    currentDirectory = directory;
    infos = *std::move(entries);
}

void Filer::Dispose() {
    onClose.Publish(currentDirectory);
    Util::Destroy(rootPanel);
}

}  // namespace LocalApplication
