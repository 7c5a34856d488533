#include "app/Components.h"
#include "foundation/behaviours/BtnHoldChecker.h"
#include "foundation/behaviours/ClickHandler.h"
#include "foundation/behaviours/DropDownList.h"
#include "foundation/behaviours/FadeController.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "foundation/behaviours/SimpleFade.h"
#include "foundation/behaviours/TouchListener.h"
#include "platform/scene/Description.h"

void RegisterFoundationComponents() {
    RegisterComponent<FadeController>("FadeController");
    RegisterComponent<SimpleFade>("SimpleFade");
    RegisterComponent<FlickCheaker>("FlickCheaker");
    RegisterComponent<TouchListener>("TouchListener");
    RegisterComponent<BtnHoldChecker>("BtnHoldChecker");
    RegisterComponent<ClickHandler>("ClickHandler");
    RegisterComponent<DropDownList>("DropDownList");
    RegisterComponent<NumObjCreater>("NumObjCreater");
    RegisterComponent<DropDownListButton>("DropDownListButton");
}
