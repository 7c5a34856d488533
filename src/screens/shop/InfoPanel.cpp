/*
 * Puts one text into the label: the welcome for a negative index, which is how DisplayPanel clears
 * the description, otherwise the shop row's own info.
 */
#include "screens/shop/InfoPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/scene/Description.h"
#include "platform/ui/Label.h"

void InfoPanel::Describe(Description<InfoPanel>& d) {
    d.Field("InfoText", &InfoPanel::InfoText);
}

void InfoPanel::SetInfoPanel(int index) {
    InfoText->text = index < 0 ? Text(Lang::TextDB::InfoPanel_Welcome)
                               : SuperGameMaster::sDataBase->get_ShopDB(index).info;
}
