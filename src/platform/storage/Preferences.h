// Stored settings: a few numbers by name, kept in the data folder apart from the save.
#pragma once

#include <string>

namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
// Writes at once; false when that failed.
bool SetInt(const std::string& key, int value);

}  // namespace Preferences
