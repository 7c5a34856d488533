// Gives the label on its object a text of the current language whenever it is shown.
#pragma once

#include "data/master/Lang.h"
#include "platform/scene/Component.h"

class LangText : public Component {
public:
    static void Describe(Description<LangText>& d);

private:
    void OnEnable() override;

    Lang::TextDB text{};
};
