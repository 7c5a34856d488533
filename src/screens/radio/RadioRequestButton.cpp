/*
 * Fills one entry of the radio's song list and reports a tap on it. The list and the song's id
 * must both be set before PushButton can hand that id to the list's SelectId, as
 * RadioScrollView::CreateButtons does.
 */
#include "screens/radio/RadioRequestButton.h"

#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/radio/RadioScrollView.h"

void RadioRequestButton::Describe(Description<RadioRequestButton>& d) {
    d.Field("nameText", &RadioRequestButton::nameText);
    d.Field("iconImage", &RadioRequestButton::iconImage);
    d.Field("ticketMark", &RadioRequestButton::ticketMark);
    d.Operation("PushButton", &RadioRequestButton::PushButton);
}

void RadioRequestButton::PushButton() {
    scrollViewUI->SelectId(achiId);
}

void RadioRequestButton::SetScrollView(RadioScrollView& list) {
    scrollViewUI = &list;
}

void RadioRequestButton::CngName(const std::string& text) {
    nameText->text = text;
}

void RadioRequestButton::SetIcon(bool flag) {
    iconImage->SetActive(flag);
}
