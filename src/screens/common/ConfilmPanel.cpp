#include "screens/common/ConfilmPanel.h"

#include "foundation/ui/ButtonExtensions.h"
#include "platform/scene/Description.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/LangImageModule.h"

namespace {

void ResetToSound(Button& button, std::string sound) {
    LocalApplication::ButtonExtensions::SetOnClickListener(&button,
                                                           [sound = std::move(sound)] { PlaySound(sound); });
}

}  // namespace

void ConfilmPanel::Describe(Description<ConfilmPanel>& d) {
    d.Base<MessagePanel>();
    d.Field("ConfilmPanelText", &ConfilmPanel::ConfilmPanelText);
    d.Field("EnterPanel", &ConfilmPanel::EnterPanel);
    d.Field("YesNoPanel", &ConfilmPanel::YesNoPanel);
    d.Field("SpacePanel", &ConfilmPanel::SpacePanel);
    d.Field("TextBack", &ConfilmPanel::TextBack);
    d.Field("YesButton", &ConfilmPanel::YesButton);
    d.Field("NoButton", &ConfilmPanel::NoButton);
    d.Field("EnterButton", &ConfilmPanel::EnterButton);
}

void ConfilmPanel::Tell(const std::string& text, Action then) {
    OpenPanel(text);
    ResetOnClick_Screen();
    SetOnClick_Screen(CloseThen(std::move(then)));
}

void ConfilmPanel::TellTimed(const std::string& text, float limit, Action then) {
    BlockTaps(limit);
    Tell(text, std::move(then));
}

SceneObject& ConfilmPanel::Present(const Template& contents, const std::string& text, Action then) {
    Tell("", std::move(then));
    SceneObject& object = contents.Instantiate(TextBack);
    AddContents(object, text);
    return object;
}

void ConfilmPanel::Ask(const std::string& text, Action yes, Action no) {
    OpenPanel_YesNo(text);
    ResetOnClick_Yes();
    SetOnClick_Yes(CloseThen(std::move(yes)));
    ResetOnClick_No();
    SetOnClick_No(CloseThen(std::move(no)));
}

Action ConfilmPanel::CloseThen(Action action) {
    return [this, action = std::move(action)] {
        ClosePanel();
        if (action) action();
    };
}

void ConfilmPanel::OpenPanel(const std::string& text) {
    Open(Mode::Tap, text);
}

void ConfilmPanel::OpenPanel_Timer(const std::string& text, float limit) {
    BlockTaps(limit);
    OpenPanel(text);
}

void ConfilmPanel::OpenPanel_YesNo(const std::string& text) {
    if (!std::exchange(isOkLangImg, true)) LangImageModule::SetSpritesIn(Object());
    Open(Mode::YesNo, text);
}

void ConfilmPanel::OpenPanel_Enter(const std::string& text) {
    Open(Mode::Enter, text);
}

void ConfilmPanel::Open(Mode mode, const std::string& text) {
    ConfilmPanelText->text = text;
    EnterPanel->SetActive(mode == Mode::Enter);
    YesNoPanel->SetActive(mode == Mode::YesNo);
    ScreenButton->SetActive(mode == Mode::Tap);
    SpacePanel->SetActive(mode != Mode::Tap);
    SetActive(true);
    PlaySound("SE_Popup");
    TakeBackKey();
}

void ConfilmPanel::AddContents(SceneObject& contents, const std::string& text) {
    contents.SetParent(TextBack);
    PlusContents = &contents;
    if (ConfilmPanelText->text.empty()) ConfilmPanelText->SetActive(false);
    if (Label* label = TextBack->FindInChildren<Label>(); label && !text.empty()) label->text = text;
}

void ConfilmPanel::ClosePanel() {
    SetActive(false);
    if (const auto contents = std::exchange(PlusContents, nullptr)) {
        // Hidden at once, so that a message opened in this same frame does not write into its label.
        contents->SetActive(false);
        contents->Destroy();
        ConfilmPanelText->SetActive(true);
    }
    ReturnBackKey();
}

void ConfilmPanel::SetOnClick_Yes(Action action) {
    YesButton->onClick.Add(std::move(action));
}

void ConfilmPanel::SetOnClick_No(Action action) {
    NoButton->onClick.Add(std::move(action));
}

void ConfilmPanel::SetOnClick_Enter(Action action) {
    EnterButton->onClick.Add(std::move(action));
}

void ConfilmPanel::ResetOnClick_Yes() {
    ResetToSound(*YesButton, "SE_Enter");
    SetOnClick_Yes([this] { ResetOnClick_Yes(); });
}

void ConfilmPanel::ResetOnClick_No() {
    ResetToSound(*NoButton, "SE_Cancel");
}

void ConfilmPanel::ResetOnClick_Enter() {
    ResetToSound(*EnterButton, "SE_Enter");
}

void ConfilmPanel::ResetOnClick_Screen() {
    ResetToSound(*ScreenButton, "SE_Cancel");
}

void ConfilmPanel::OnBackKey() {
    for (Button* button : {NoButton.Get(), ScreenButton.Get(), EnterButton.Get()})
        if (button->Object().Active()) return button->onClick();
}
