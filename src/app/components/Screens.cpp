/*
 * Makes the panels, scroll views and buttons of the game's screens known to layouts. Nothing is
 * created here: each line only ties a type to the string by which a layout asks for it. The lines
 * run roughly by screen, from shared pieces through bag, shop, frog, results, mail and menus to
 * records, exchange and raffle.
 */
#include "app/Components.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/common/LangText.h"
#include "screens/common/NoticePresenter.h"
#include "screens/common/SmallPanels.h"
#include "screens/exchange/PassportInfoPanel.h"
#include "screens/exchange/PassportScrollView.h"
#include "screens/frog/AchieveScrollView.h"
#include "screens/frog/FrogNamePanel.h"
#include "screens/frog/FrogStatePanel.h"
#include "screens/items/ItemButton.h"
#include "screens/items/ItemScrollView.h"
#include "screens/mail/MailButton.h"
#include "screens/mail/MailScrollView.h"
#include "screens/mail/MailWindow.h"
#include "screens/menus/MovePanel.h"
#include "screens/menus/OptionPanel.h"
#include "screens/menus/OtherPanel.h"
#include "screens/menus/SubMenuPanel.h"
#include "screens/packing/BagDeskPanels.h"
#include "screens/packing/BagPanel.h"
#include "screens/radio/RadioRequestButton.h"
#include "screens/radio/RadioScrollView.h"
#include "screens/raffle/LotteryWheelPanel.h"
#include "screens/raffle/PrizeListScrollView.h"
#include "screens/raffle/PrizeScrollView.h"
#include "screens/raffle/RaffelPanel.h"
#include "screens/records/CollectionScrollView.h"
#include "screens/records/DetailPanel.h"
#include "screens/records/HelpScrollView.h"
#include "screens/results/PictureResultPanel.h"
#include "screens/results/ResultPanel.h"
#include "screens/results/TravelResultPanel.h"
#include "screens/shop/DisplayItemButton.h"
#include "screens/shop/DisplayPanel.h"
#include "screens/shop/InfoPanel.h"

void RegisterScreenComponents() {
    // The string has to match the layouts letter for letter, whatever its spelling. The class may
    // be renamed as long as the string stays; changing the string means changing every layout that
    // uses it.
    RegisterComponent<ConfilmPanel>("ConfilmPanel");
    RegisterComponent<HelpPanel>("HelpPanel");
    RegisterComponent<NoticePresenter>("NoticePresenter");
    RegisterComponent<LangImageModule>("LangImageModule");
    RegisterComponent<LangText>("LangText");
    // The counters and small panels from here to WarningPanel have no headers of their own names.
    // They arrive through collective headers such as Counters.h and SmallPanels.h, which is why
    // those two includes have no line that matches them.
    RegisterComponent<CloverPanel>("CloverPanel");
    RegisterComponent<CouponPanel>("CouponPanel");
    RegisterComponent<TicketPanel>("TicketPanel");
    RegisterComponent<PartPanel>("PartPanel");
    RegisterComponent<TapEffect>("TapEffect");
    RegisterComponent<ButtonOpenContentsPanel>("ButtonOpenContentsPanel");
    RegisterComponent<WarningPanel>("WarningPanel");
    RegisterComponent<MovePanel>("MovePanel");
    RegisterComponent<BagDeskPanels>("BagDeskPanels");
    RegisterComponent<BagPanel>("BagPanel");
    // A button is a component of its own, apart from the panel it belongs to, and needs its own
    // line even where it has no header of its own. The same goes for AchieveButton,
    // CollectionButton, PassportButton and PrizeButton.
    RegisterComponent<BagPanelButton>("BagPanelButton");
    RegisterComponent<ItemScrollView>("ItemScrollView");
    RegisterComponent<ItemButton>("ItemButton");
    RegisterComponent<DisplayPanel>("DisplayPanel");
    RegisterComponent<DisplayItemButton>("DisplayItemButton");
    // Not to be confused with PassportInfoPanel below: they are two types under two strings.
    RegisterComponent<InfoPanel>("InfoPanel");
    RegisterComponent<FrogNamePanel>("FrogNamePanel");
    RegisterComponent<FrogStatePanel>("FrogStatePanel");
    RegisterComponent<AchieveScrollView>("AchieveScrollView");
    RegisterComponent<AchieveButton>("AchieveButton");
    RegisterComponent<ResultPanel>("ResultPanel");
    RegisterComponent<TravelResultPanel>("TravelResultPanel");
    RegisterComponent<PictureResultPanel>("PictureResultPanel");
    RegisterComponent<MailScrollView>("MailScrollView");
    RegisterComponent<MailButton>("MailButton");
    RegisterComponent<MailWindow>("MailWindow");
    RegisterComponent<RadioScrollView>("RadioScrollView");
    RegisterComponent<RadioRequestButton>("RadioRequestButton");
    RegisterComponent<SubMenuPanel>("SubMenuPanel");
    RegisterComponent<OtherPanel>("OtherPanel");
    RegisterComponent<OptionPanel>("OptionPanel");
    RegisterComponent<HelpScrollView>("HelpScrollView");
    RegisterComponent<CollectionScrollView>("CollectionScrollView");
    RegisterComponent<CollectionButton>("CollectionButton");
    RegisterComponent<DetailPanel>("DetailPanel");
    RegisterComponent<PassportScrollView>("PassportScrollView");
    RegisterComponent<PassportButton>("PassportButton");
    RegisterComponent<PassportInfoPanel>("PassportInfoPanel");
    // Registered apart from LotteryWheelPanel; a layout that wants both has to name both.
    RegisterComponent<RaffelPanel>("RaffelPanel");
    RegisterComponent<LotteryWheelPanel>("LotteryWheelPanel");
    RegisterComponent<RollResultButton>("RollResultButton");
    // PrizeScrollView and PrizeListScrollView are different types whose strings differ by one
    // word. Since both exist, a mix-up in a layout would still name a known component.
    RegisterComponent<PrizeScrollView>("PrizeScrollView");
    RegisterComponent<PrizeButton>("PrizeButton");
    RegisterComponent<PrizeListScrollView>("PrizeListScrollView");
}
