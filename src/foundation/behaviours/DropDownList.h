// A label that shows the chosen text, and a list of the others that folds out from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Label;

class DropDownList : public Component {
public:
    static void Describe(Description<DropDownList>& d);

    void PushDropDown();
    void OpenDropDown();
    // An empty value keeps the label as it is.
    void CloseDropDown(const std::string& value);

    void SetValList(std::vector<std::string> values) { valList = std::move(values); }
    // An empty text stands for the first option.
    void ResetValue(const std::string& text);
    std::string GetText() const;

    // Active while the list is open.
    Ref<SceneObject> scrollView;

private:
    Ref<Label> cText;
    Template btnPref;
    Ref<SceneObject> contents;
    std::optional<std::vector<std::string>> valList;
};

// One option of the open list.
class DropDownListButton : public Component {
public:
    static void Describe(Description<DropDownListButton>& d);

    void SetData(DropDownList& list, const std::string& value);
    void PushBtn() { main->CloseDropDown(val); }

private:
    Ref<DropDownList> main;
    Ref<Label> cText;
    std::string val;
};
