// Stored settings: a few numbers by name, kept in the data folder apart from the save.
#pragma once

#include <string>

namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
// Both write at once; false when that failed.
bool SetInt(const std::string& key, int value);
bool Remove(const std::string& key);

}  // namespace Preferences
