// The help book, which the OtherPanel creates and destroys.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Label;

class HelpScrollView : public Component {
public:
    static void Describe(Description<HelpScrollView>& d);

    void Open();
    void Close();

private:
    // For each chapter: its title while folded, its title while unfolded, and its paragraphs.
    std::vector<Ref<Label>> textList;
};
