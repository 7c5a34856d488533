/*
 * Reaches Android classes by name through JavaBridge and turns their answers into plain C++
 * values. The calls differ in how they meet trouble: some ask Present first, some catch JavaError
 * and give a fallback, and the directory calls leave it to the caller. The download directory is
 * found in two steps, first the system's name for it and then its path.
 */
#include "services/AndroidUtil.h"

#include "platform/core/Journal.h"
#include "platform/providers/JavaBridge.h"

namespace AndroidUtil {
namespace {

using Pointer = JavaObject::Pointer;

Pointer Environment() {
    return JavaBridge::Get().Class("android.os.Environment");
}

bool ServicesAvailable(const std::string& className, const std::string& method) {
    const Pointer activity = JavaBridge::Get().CurrentActivity();
    try {
        const auto availability = JavaBridge::Get().Class(className)->Call<Pointer>("getInstance");
        // Both services answer 0 for success; other codes mean missing, outdated or disabled.
        return availability->Call<int>(method, {activity}) == 0;
    } catch (const JavaError&) {
        // A class that is not in the app ends here as well, and counts as not available.
        return false;
    }
}

}  // namespace

void OpenApplicationSettings() {
    constexpr int NewTask = 0x10000000;
    JavaBridge& java = JavaBridge::Get();
    if (!java.Present()) return;
    try {
        const Pointer activity = java.CurrentActivity();
        const auto packageName = activity->Call<std::string>("getPackageName");
        // Builds a URI of the scheme "package" with this app's name, which tells the settings
        // screen whose details to open. The last part, the fragment, is left empty.
        const auto uri =
            java.Class("android.net.Uri")->Call<Pointer>("fromParts", {"package", packageName, {}});
        const Pointer intent =
            java.New("android.content.Intent", {"android.settings.APPLICATION_DETAILS_SETTINGS", uri});
        intent->Call("addCategory", {"android.intent.category.DEFAULT"});
        // This flag lets the settings open as a task of their own.
        intent->Call("setFlags", {NewTask});
        activity->Call("startActivity", {intent});
    } catch (const JavaError& error) {
        Journal::Error("{}", error.what());
    }
}

int GetAndroidApiLevel() {
    JavaBridge& java = JavaBridge::Get();
    // The dollar sign is how Java names a nested class, here VERSION inside Build.
    return java.Present() ? java.Class("android.os.Build$VERSION")->Field<int>("SDK_INT") : -1;
}

// Gives no result, so a caller that needs the permission has to check for it separately. The log
// line appears only when it had to be requested.
void RequestExternalStorageReadPermission() {
    constexpr char Permission[] = "android.permission.READ_EXTERNAL_STORAGE";
    JavaBridge& java = JavaBridge::Get();
    if (!java.Present() || java.HasPermission(Permission)) return;
    java.RequestPermission(Permission);
    Journal::Info("I dont have external read");
}

std::string GetStringProperty(const std::string& propertyName) {
    try {
        return Environment()->Field<std::string>(propertyName);
    } catch (const JavaError& error) {
        Journal::Error("{}", error.what());
        return {};
    }
}

std::string DirectoryDownloadsProperty() {
    return GetStringProperty("DIRECTORY_DOWNLOADS");
}

std::string GetPublicDownloadDirectory() {
    return GetExernalStoragePublicDirectory(DirectoryDownloadsProperty());
}

// The property is the directory's name as the system spells it, such as the value of
// DIRECTORY_DOWNLOADS. Java answers with a File, whose toString is its path.
std::string GetExernalStoragePublicDirectory(const std::string& property) {
    return Environment()
        ->Call<Pointer>("getExternalStoragePublicDirectory", {property})
        ->Call<std::string>("toString");
}

std::string GetExernalStorageDirectory() {
    return Environment()->Call<Pointer>("getExternalStorageDirectory")->Call<std::string>("toString");
}

bool IsGmsAvailable() {
    return ServicesAvailable("com.google.android.gms.common.GoogleApiAvailability",
                             "isGooglePlayServicesAvailable");
}

bool IsHmsAvailable() {
    return ServicesAvailable("com.huawei.hms.api.HuaweiApiAvailability", "isHuaweiMobileServicesAvailable");
}

}  // namespace AndroidUtil
