/*
 * Asks the store on each update until it knows the button's product, then takes over price and
 * availability once and stops asking.
 */
#include "services/purchases/IAPPayFormatChanger.h"

#include "platform/core/Journal.h"
#include "platform/providers/Store.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void IAPPayFormatChanger::Describe(Description<IAPPayFormatChanger>& d) {
    d.Field("button", &IAPPayFormatChanger::button);
    d.Field("myText", &IAPPayFormatChanger::myText);
    d.Field("productId", &IAPPayFormatChanger::productId);
}

void IAPPayFormatChanger::OnStart() {
    myText->text.clear();
    button->interactable = false;
}

void IAPPayFormatChanger::OnUpdate() {
    if (initialized) return;
    const auto product = Store::Get().Find(productId);
    if (!product) return;
    // A known product may still be unavailable; it then shows its price but cannot be pressed, and
    // is not looked up again.
    button->interactable = product->available;
    myText->text = product->price;
    initialized = true;
    Journal::Info("IAP Ready : {} available={}", productId, product->available ? "True" : "False");
}
