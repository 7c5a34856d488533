/*
 * Writes the help texts into the labels purely by position: label i receives entry i of
 * HelpStrDict. The order of textList in the scene must therefore match the table exactly.
 */
#include "screens/records/HelpScrollView.h"

#include <algorithm>
#include <array>

#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"
#include "screens/common/LangImageModule.h"
#include "screens/menus/OtherPanel.h"

namespace {

// clang-format off
constexpr auto HelpStrDict = [] {
    using enum Lang::TextDB;
    // Each title stands twice, for the folded and the unfolded label. Chapter 1 has its titles at
    // 3 and 4 and its paragraphs at 5 to 7, so an entry inserted there shifts all that follow.
    return std::array{
        Help_Button_0, Help_Button_0, Help_Text_0,
        Help_Button_1, Help_Button_1, Help_Text_1_1, Help_Text_1_2, Help_Text_1_3,
        Help_Button_2, Help_Button_2, Help_Text_2_1, Help_Text_2_2,
        Help_Button_3, Help_Button_3, Help_Text_3_1, Help_Text_3_2, Help_Text_3_3,
        Help_Button_4, Help_Button_4, Help_Text_4_1, Help_Text_4_2,
        Help_Button_5, Help_Button_5, Help_Text_5_1, Help_Text_5_2, Help_Text_5_3, Help_Text_5_4,
        Help_Button_6, Help_Button_6, Help_Text_6_1, Help_Text_6_2};
}();
// clang-format on

}  // namespace

void HelpScrollView::Describe(Description<HelpScrollView>& d) {
    d.Field("textList", &HelpScrollView::textList);
    d.Operation("Close", &HelpScrollView::Close);
}

void HelpScrollView::Open() {
    LangImageModule::SetSpritesIn(Object());
    // Stops at the shorter of the two; surplus labels keep their text.
    for (std::size_t i = 0; i < std::min(textList.size(), HelpStrDict.size()); ++i)
        textList[i]->text = Text(HelpStrDict[i]);
}

void HelpScrollView::Close() {
    Object().GetInParents<OtherPanel>().Close_Help(Object());
}
