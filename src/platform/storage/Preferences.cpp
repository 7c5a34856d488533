#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/device/Application.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Files.h"

namespace Preferences {
namespace {

using Json = nlohmann::json;

std::string Path() {
    return Application::Get().DataFolder() + "/preferences.json";
}

// A few flags take a few dozen bytes; a file longer than this is not one that the game wrote.
constexpr std::size_t MostBytes = 1 << 20;

// A missing or damaged file holds nothing, and so does one that cannot be read or is too long to be ours,
// which the next write sets aside.
Json Load() {
    const FileRead file = Files::Get().Read(Path(), MostBytes);
    const Json stored = file ? Json::parse(file.bytes, nullptr, /*allow_exceptions=*/false) : Json();
    return stored.is_object() ? stored : Json::object();
}

bool Store(const Json& stored) {
    return DataFiles::Write(Path(), AsBytes(stored.dump(2)), MostBytes) == DataFiles::Written::Yes;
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
    stored[key] = value;
    return Store(stored);
}

bool Remove(const std::string& key) {
    Json stored = Load();
    return stored.erase(key) == 0 || Store(stored);
}

}  // namespace Preferences
