// Small calls into the phone's system through the Java bridge.
#pragma once

#include <string>

namespace AndroidUtil {

// These three do nothing, or give -1, on a machine without a Java side.
void OpenApplicationSettings();
int GetAndroidApiLevel();
void RequestExternalStorageReadPermission();

// A static text of the system's environment class, or the empty text.
std::string GetStringProperty(const std::string& propertyName);
std::string DirectoryDownloadsProperty();

// These let a JavaError through.
std::string GetPublicDownloadDirectory();
std::string GetExernalStoragePublicDirectory(const std::string& property);
std::string GetExernalStorageDirectory();

// Whether the device has either set of mobile services.
bool IsGmsAvailable();
bool IsHmsAvailable();

}  // namespace AndroidUtil
