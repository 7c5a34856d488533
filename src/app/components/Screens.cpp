#include "app/Components.h"
#include "screens/menus/MovePanel.h"
#include "platform/scene/Description.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/common/Counters.h"
#include "screens/common/HelpPanel.h"
#include "screens/common/LangImageModule.h"
#include "screens/common/LangText.h"
#include "screens/common/NoticePresenter.h"
#include "screens/common/SmallPanels.h"

void RegisterScreenComponents() {
    RegisterComponent<ConfilmPanel>("ConfilmPanel");
    RegisterComponent<HelpPanel>("HelpPanel");
    RegisterComponent<NoticePresenter>("NoticePresenter");
    RegisterComponent<LangImageModule>("LangImageModule");
    RegisterComponent<LangText>("LangText");
    RegisterComponent<CloverPanel>("CloverPanel");
    RegisterComponent<CouponPanel>("CouponPanel");
    RegisterComponent<TicketPanel>("TicketPanel");
    RegisterComponent<PartPanel>("PartPanel");
    RegisterComponent<TapEffect>("TapEffect");
    RegisterComponent<ButtonOpenContentsPanel>("ButtonOpenContentsPanel");
    RegisterComponent<WarningPanel>("WarningPanel");
    RegisterComponent<MovePanel>("MovePanel");
}
