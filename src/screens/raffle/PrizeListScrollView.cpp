/*
 * Fills the list of prizes when it opens and empties it when it closes. OpenScrollView adds one
 * picture per offer to the panel of its rank, writes the colour and prize names, and points the
 * back key at CloseScrollView. The layouts run in opposite orders: panels are indexed by the
 * rank's value, labels from gold down.
 */
#include "screens/raffle/PrizeListScrollView.h"

#include <algorithm>
#include <array>

#include "data/master/Text.h"
#include "data/rules/Raffle.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/raffle/Prizes.h"

using Lang::TextDB;

namespace {

struct RankWords {
    TextDB ball, prize;
};

// Entry i belongs to textList[i], so the two must keep the same order.
constexpr std::array<RankWords, 5> PrizeStrDict{{{TextDB::Ball_Gold, TextDB::Prize_Gold},
                                                 {TextDB::Ball_Red, TextDB::Prize_Red},
                                                 {TextDB::Ball_Green, TextDB::Prize_Green},
                                                 {TextDB::Ball_Blue, TextDB::Prize_Blue},
                                                 {TextDB::Ball_White, TextDB::Prize_White}}};

}  // namespace

void PrizeListScrollView::Describe(Description<PrizeListScrollView>& d) {
    d.Field("ItemPanels", &PrizeListScrollView::ItemPanels);
    d.Field("itemPref", &PrizeListScrollView::itemPref);
    d.Field("infoText", &PrizeListScrollView::infoText);
    d.Field("textList", &PrizeListScrollView::textList);
    d.Operation("OpenScrollView", &PrizeListScrollView::OpenScrollView);
    d.Operation("CloseScrollView", &PrizeListScrollView::CloseScrollView);
}

void PrizeListScrollView::OpenScrollView() {
    OpenOverScene("SE_Popup");
    LoadImages();
    infoText->text = Text(TextDB::PrizeListScrollView_Text);
    // Stops at the shorter of the two: three labels would get gold, red and green.
    for (std::size_t i = 0; i < std::min(textList.size(), PrizeStrDict.size()); ++i)
        textList[i]->text = Text(PrizeStrDict[i].ball) + "　" + Text(PrizeStrDict[i].prize);
    BackFunc();
}

void PrizeListScrollView::CloseScrollView() {
    // Without this the next opening would add the same pictures a second time.
    DeleteImage();
    CloseOverScene();
}

void PrizeListScrollView::LoadImages() {
    for (const Prize::Offer& offer : Prize::Offers()) {
        const SceneObject& slot = itemPref.Instantiate(ItemPanels.at(static_cast<int>(offer.rank)));
        // An offer of tickets has an empty img, so copying it would replace the template's own
        // picture.
        if (!Raffle::GivesTickets(offer)) slot.Child(0).Get<Image>().sprite = offer.img;
    }
}

void PrizeListScrollView::DeleteImage() {
    for (SceneObject* panel : ItemPanels) panel->DestroyChildren();
}

void PrizeListScrollView::BackFunc() {
    UI().BackFunc_Replace([this] { CloseScrollView(); });
}
