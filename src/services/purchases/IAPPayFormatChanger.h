// A buy button's product. The button cannot be pressed, and has no price, until the store knows the product.
#pragma once

#include <string>

#include "platform/scene/Component.h"

class Button;
class Label;

class IAPPayFormatChanger : public Component {
public:
    static void Describe(Description<IAPPayFormatChanger>& d);

    const std::string& GetProductId() const { return productId; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Button> button;
    Ref<Label> myText;
    std::string productId;
    bool initialized = false;
};
