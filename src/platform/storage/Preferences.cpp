#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;

std::string Path() {
    return Application::Get().DataFolder() + "/preferences.json";
}

// A few flags take a few dozen bytes; a file longer than this is not one that the game wrote.
constexpr std::size_t MostBytes = 1 << 20;

// A missing or damaged file holds nothing, and so does one too long to be ours, which is never read whole.
// One that cannot be read gives null, and must not be overwritten.
Json Load() {
    const auto bytes = Files::Get().Read(Path(), MostBytes + 1);
    if (!bytes) return Files::Get().Exists(Path()) ? Json() : Json::object();
    if (bytes->size() > MostBytes) return Json::object();
    const Json stored = Json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    return stored.is_object() ? stored : Json::object();
}

bool Store(const Json& stored) {
    return Files::Get().Replace(Path(), AsBytes(stored.dump(2)));
}

}  // namespace

bool Has(const std::string& key) {
    return Load().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const Json value = Load()[key];
    return value.is_number_integer() ? value.get<int>() : fallback;
}

bool SetInt(const std::string& key, int value) {
    Json stored = Load();
    if (stored.is_null()) return false;
    stored[key] = value;
    return Store(stored);
}

bool Remove(const std::string& key) {
    Json stored = Load();
    return !stored.is_null() && (stored.erase(key) == 0 || Store(stored));
}

}  // namespace Preferences
