/*
 * Makes the general building blocks, such as fades, touch input, lists and scene transitions,
 * known to layouts. One function ties each type to its string, and RegisterGameComponents() calls
 * it for both editions.
 */
#include "app/Components.h"
#include "foundation/behaviours/BtnHoldChecker.h"
#include "foundation/behaviours/ClickHandler.h"
#include "foundation/behaviours/DropDownList.h"
#include "foundation/behaviours/FadeController.h"
#include "foundation/behaviours/FlickCheaker.h"
#include "foundation/behaviours/NumObjCreater.h"
#include "foundation/behaviours/ScreenHigh.h"
#include "foundation/behaviours/SimpleFade.h"
#include "foundation/behaviours/TouchListener.h"
#include "foundation/input/GameInput.h"
#include "foundation/list/ScrollController2.h"
#include "foundation/scene/RxEventTrigger.h"
#include "foundation/transition/SceneLoader.h"
#include "foundation/ui/SafeAreaResize.h"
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
    // There is no header of this name, nor of ScrollbarChecker or Transition below; they come with
    // the headers included above.
    RegisterComponent<DropDownListButton>("DropDownListButton");

    using namespace LocalApplication;
    // The directive holds from here to the end of the function, so the lines above see only global
    // names. A global type is still found below it, but a name that exists in both places would be
    // ambiguous and not compile. The strings carry no namespace either way.
    RegisterComponent<GameInput>("GameInput");
    RegisterComponent<RxEventTrigger>("RxEventTrigger");
    RegisterComponent<SafeAreaResize>("SafeAreaResize");
    RegisterComponent<SceneLoader>("SceneLoader");
    RegisterComponent<ScrollbarChecker>("ScrollbarChecker");
    RegisterComponent<ScrollController2>("ScrollController2");
    RegisterComponent<Transition>("Transition");
    RegisterComponent<ScreenHigh>("ScreenHigh");
}
