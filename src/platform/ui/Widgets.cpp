/*
 * Ties each component class of the interface to the name by which it is registered, with one call
 * per class. The names are plain strings, apart from the classes: renaming a class leaves its
 * string as it was, and whatever looks a component up by that string depends on it staying the
 * same.
 */
#include "platform/ui/Widgets.h"

#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

void RegisterWidgets() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<Clip>("Clip");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<Button>("Button");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<ScrollBar>("ScrollBar");
    RegisterComponent<PointerEvents>("PointerEvents");
    RegisterComponent<VerticalLayout>("VerticalLayout");
    RegisterComponent<HorizontalLayout>("HorizontalLayout");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<LayoutElement>("LayoutElement");
    RegisterComponent<SizeFitter>("SizeFitter");
}
