/*
 * Folds a list of options out of a label and writes the chosen one back into it. Opening creates
 * one button for each value; a pressed button calls CloseDropDown with its value, which hides the
 * list and destroys the buttons.
 */
#include "foundation/behaviours/DropDownList.h"

#include "platform/scene/Description.h"
#include "platform/ui/Label.h"

void DropDownList::Describe(Description<DropDownList>& d) {
    d.Field("cText", &DropDownList::cText);
    d.Field("btnPref", &DropDownList::btnPref);
    d.Field("scrollView", &DropDownList::scrollView);
    d.Field("contents", &DropDownList::contents);
    d.Operation("PushDropDown", &DropDownList::PushDropDown);
}

void DropDownList::PushDropDown() {
    if (scrollView->ActiveSelf())
        CloseDropDown("");
    else
        OpenDropDown();
}

// Adds buttons without removing old ones, so a second call before CloseDropDown would list each
// value twice. Without a value list it opens empty.
void DropDownList::OpenDropDown() {
    scrollView->SetActive(true);
    if (!valList) return;
    for (const std::string& value : *valList)
        btnPref.Instantiate<DropDownListButton>(contents).SetData(*this, value);
}

void DropDownList::CloseDropDown(const std::string& value) {
    scrollView->SetActive(false);
    contents->DestroyChildren();
    if (!value.empty()) cText->text = value;
}

// Does nothing until SetValList has been called, even for a text that isn't empty.
void DropDownList::ResetValue(const std::string& text) {
    if (!valList) return;
    if (!text.empty())
        cText->text = text;
    else if (!valList->empty())
        cText->text = valList->front();
}

std::string DropDownList::GetText() const {
    return cText ? cText->text : "";
}

void DropDownListButton::Describe(Description<DropDownListButton>& d) {
    d.Field("cText", &DropDownListButton::cText);
    d.Operation("PushBtn", &DropDownListButton::PushBtn);
}

// Has to run before PushBtn, which goes through `main`.
void DropDownListButton::SetData(DropDownList& list, const std::string& value) {
    main = &list;
    val = value;
    cText->text = value;
}
