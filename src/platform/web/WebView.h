// Shows the text of a page in a scrolling view. An address is an http or https one, or else "page:<name>" for
// content/pages/_<language>/<name>.html, which needs no network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Label;
class ScrollView;

class WebView : public Component {
public:
    static void Describe(Description<WebView>& d);
    static bool IsOwnPage(std::string_view url) { return url.starts_with(OwnScheme); }

    // Only while it is visible. Hiding it abandons a page that has not arrived.
    void LoadUrl(const std::string& url);
    void SetVisible(bool visible) { SetActive(visible); }
    // In pixels from the edges of the screen.
    void SetMargins(Margins margins);

private:
    static constexpr std::string_view OwnScheme = "page:";

    Routine Fetch(std::string url);
    // Nothing for a page that could not be had.
    void Present(const std::optional<std::string>& html);

    Ref<ScrollView> list;
    Ref<Label> title;
    Ref<SceneObject> loadingNote, failureNote;
    // Each holds a label.
    Template paragraph, heading, item;
};
