/*
 * Fills in the label's text once, on creation, from a table of words keyed by language.
 */
#include "platform/ui/DeviceText.h"

#include "platform/device/Application.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"

void DeviceText::Describe(Description<DeviceText>& d) {
    d.Field("words", &DeviceText::words);
}

void DeviceText::Words::Load(const Yaml& node, SceneObject&) {
    // OnCreate falls back on this entry, and operator[] there would quietly turn a missing one
    // into an empty text.
    if (!node.Find("en")) node.Fail("the English words are missing");
    for (const Yaml& entry : node.Entries()) byLanguage[entry.Key()] = entry.Text();
}

void DeviceText::OnCreate() {
    const std::string language = Application::Get().Language();
    Object().Get<Label>().text = words.byLanguage[words.byLanguage.contains(language) ? language : "en"];
}
