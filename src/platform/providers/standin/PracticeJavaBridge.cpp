/*
 * Answers Java calls from a short list of names, with no Java behind them. Objects are created in
 * Make, which throws for a class that the settings declare missing. Call and Field on an object
 * end in Invoke and ReadField, where an unknown name throws JavaError. Starting the right activity
 * leads back out through the bridge's showSystemSettings.
 */
#include "platform/providers/standin/PracticeJavaBridge.h"

#include <algorithm>

#include "platform/device/Application.h"
#include "platform/device/Settings.h"

namespace {

constexpr int DefaultApiLevel = 34;
constexpr char StorageFolder[] = "/storage/emulated/0";

bool Listed(std::string_view key, const std::string& name) {
    return std::ranges::count(Settings::Get().Value<std::vector<std::string>>(key), name) > 0;
}

// No arguments, or a first one that is not text, give an empty text, so New also serves
// constructors that take something else.
std::string FirstText(const JavaObject::Arguments& arguments) {
    const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    return text ? *text : "";
}

}  // namespace

// Its class, and one text: a file's path, or an intent's action.
class PracticeJavaBridge::Object : public JavaObject {
public:
    Object(PracticeJavaBridge& bridge, std::string className, std::string text)
        : bridge(bridge), className(std::move(className)), text(std::move(text)) {}

private:
    // The method's name alone picks the answer, whatever the object's class. A new method
    // therefore answers on all objects, and the order matters only where an ending is matched.
    Value Invoke(const std::string& method, const Arguments& arguments) override {
        if (method == "toString") return text;
        if (method == "getPackageName") return Application::Get().Identifier();
        if (method == "getExternalStorageDirectory") return bridge.Make("java.io.File", StorageFolder);
        // The argument Download gives a File whose text is /storage/emulated/0/Download.
        if (method == "getExternalStoragePublicDirectory")
            return bridge.Make("java.io.File", StorageFolder + ("/" + FirstText(arguments)));
        if (method == "getInstance" || method == "fromParts") return bridge.Make(className);
        if (method.ends_with("ServicesAvailable")) return Settings::Get().Value("java.servicesResult", 0);
        // These are accepted and change nothing, so an intent keeps the action it was created
        // with. The result holds no value: a caller that asks Call for a specific type gets a
        // JavaError.
        if (method == "addCategory" || method == "setFlags" || method == "setType" || method == "setAction")
            return {};
        if (method == "startActivity") return StartActivity(*std::get<Pointer>(arguments.at(0)));
        throw JavaError(className + " has no method " + method);
    }

    Value ReadField(const std::string& name) override {
        if (name == "SDK_INT") return Settings::Get().Value("java.apiLevel", DefaultApiLevel);
        if (name == "DIRECTORY_DOWNLOADS") return "Download";
        throw JavaError(className + " has no field " + name);
    }

    Value StartActivity(JavaObject& intent) {
        // An intent's text is its action, so toString is enough to read it.
        const auto action = intent.Call<std::string>("toString");
        if (action != "android.settings.APPLICATION_DETAILS_SETTINGS")
            throw JavaError("no activity handles " + action);
        bridge.showSystemSettings();
        return {};
    }

    // A plain reference, so the bridge must outlive the objects it hands out.
    PracticeJavaBridge& bridge;
    std::string className, text;
};

bool PracticeJavaBridge::Present() const {
    return Settings::Get().Value("java.present", true);
}

JavaObject::Pointer PracticeJavaBridge::Class(const std::string& name) {
    return Make(name);
}

JavaObject::Pointer PracticeJavaBridge::New(const std::string& className,
                                            const JavaObject::Arguments& arguments) {
    return Make(className, FirstText(arguments));
}

JavaObject::Pointer PracticeJavaBridge::CurrentActivity() {
    return Make("android.app.Activity");
}

// Permissions in the settings are held from the start; requested ones are added for as long as
// this bridge exists.
bool PracticeJavaBridge::HasPermission(const std::string& permission) const {
    return granted.contains(permission) || Listed("java.permissions", permission);
}

void PracticeJavaBridge::RequestPermission(const std::string& permission) {
    granted.insert(permission);
}

// Objects reach this too, through getInstance and the storage methods, so a missing class or an
// absent Java side shows up there as well. Listing android.app.Activity as missing makes
// CurrentActivity throw.
JavaObject::Pointer PracticeJavaBridge::Make(const std::string& className, std::string text) {
    if (!Present() || Listed("java.missingClasses", className))
        throw JavaError("there is no class " + className);
    return std::make_shared<Object>(*this, className, std::move(text));
}
