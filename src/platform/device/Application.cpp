/*
 * Decides which links may go to the desktop: web and mail links by their scheme, and files by
 * lying in the data or assets folder.
 */
#include "platform/device/Application.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/Assets.h"

namespace {

bool HasScheme(std::string_view link, std::string_view scheme) {
    // The length test keeps the comparison within the view, and refuses a bare scheme.
    return link.size() > scheme.size() && strncasecmp(link.data(), scheme.data(), scheme.size()) == 0;
}

bool LiesIn(const std::filesystem::path& file, const std::string& folder) {
    // Normalised first, so "/data/../other" counts as outside "/data".
    const auto relative = file.lexically_normal().lexically_relative(folder);
    return file.is_absolute() && !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string Application::BuiltVersion() {
    return PROJECT_VERSION;
}

bool Application::MayOpen(std::string_view link) const {
    if (std::ranges::any_of(link, [](unsigned char c) { return c < ' '; })) return false;
    if (HasScheme(link, "http://") || HasScheme(link, "https://") || HasScheme(link, "mailto:")) return true;
    return LiesIn(link, DataFolder()) || LiesIn(link, Assets::Get().Folder());
}
