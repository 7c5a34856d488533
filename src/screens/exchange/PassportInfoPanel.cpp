/*
 * Fills the window with one offer's title, picture and description and with the last day of the
 * event, then shows it. It handles neither veil nor back key: `PassportScrollView` does that
 * around `Open` and `Close`.
 */
#include "screens/exchange/PassportInfoPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "travel/LocalEventManager.h"

void PassportInfoPanel::Describe(Description<PassportInfoPanel>& d) {
    d.Field("TitleText", &PassportInfoPanel::TitleText);
    d.Field("MainImage", &PassportInfoPanel::MainImage);
    d.Field("InfoText", &PassportInfoPanel::InfoText);
    d.Field("DateText", &PassportInfoPanel::DateText);
}

void PassportInfoPanel::Open(int id) {
    // The id must belong to an offer in the table, as `value()` has no fallback for an empty
    // result.
    const PassportDataFormat offer = SuperGameMaster::sDataBase->get_PassDB_forId(id).value();
    const DateTime::Fields lastDay = SuperGameMaster::localEventManager->GetLastEventTime().Split();
    TitleText->text = offer.title;
    MainImage->sprite = Assets::Get().FindSprite(offer.img);
    InfoText->text = offer.info;
    DateText->text =
        Text(Lang::TextDB::PassportInfoPanel_Open_Term__3, lastDay.year, lastDay.month, lastDay.day);
    SetActive(true);
}
