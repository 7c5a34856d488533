// Gives the label on its object words in the device's language, or else in English. For what can be on the
// screen before the game has loaded its own texts.
#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

class Yaml;

class DeviceText : public Component {
public:
    static void Describe(Description<DeviceText>& d);

private:
    struct Words {
        void Load(const Yaml& node, SceneObject&);

        std::map<std::string, std::string> byLanguage;
    };

    void OnCreate() override;

    Words words;
};
