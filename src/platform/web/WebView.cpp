/*
 * Shows a page as a column of labels, one for each block of its text. LoadUrl clears the old page
 * and shows the loading note; a page of the game's own is then read at once, while any other is
 * polled for, frame by frame, in a routine. Both ways end in Present, which swaps the note for the
 * text or for the failure note.
 */
#include "platform/web/WebView.h"

#include "platform/assets/Assets.h"
#include "platform/core/Journal.h"
#include "platform/device/Application.h"
#include "platform/graphics/Screen.h"
#include "platform/net/Http.h"
#include "platform/scene/Description.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/web/PageText.h"

namespace {

std::optional<std::string> ReadOwnPage(std::string_view name) {
    // The player's language comes first and English is the fallback: for "help" in "fr",
    // pages/_fr/help.html and then pages/_en/help.html.
    for (const std::string& language : {Application::Get().Language(), std::string("en")})
        if (const auto bytes = Assets::Get().ReadBytes(fmt::format("pages/_{}/{}.html", language, name)))
            return std::string(AsText(*bytes));
    return std::nullopt;
}

}  // namespace

void WebView::Describe(Description<WebView>& d) {
    d.Field("list", &WebView::list);
    d.Field("title", &WebView::title);
    d.Field("loadingNote", &WebView::loadingNote);
    d.Field("failureNote", &WebView::failureNote);
    d.Field("paragraph", &WebView::paragraph);
    d.Field("heading", &WebView::heading);
    d.Field("item", &WebView::item);
}

void WebView::LoadUrl(const std::string& url) {
    // Must come first: a fetch still running would otherwise present its page over the new one.
    StopRoutines();
    for (SceneObject* block : list->content->Children()) block->SetActive(false);
    list->content->DestroyChildren();
    title->text.clear();
    failureNote->SetActive(false);
    loadingNote->SetActive(true);
    if (IsOwnPage(url))
        Present(ReadOwnPage(url.substr(OwnScheme.size())));
    else
        StartRoutine(Fetch(url));
}

void WebView::SetMargins(Margins margins) {
    const Vec2 screen(Screen::Get().Dimensions());
    SceneObject& parent = *Object().Parent();
    const Rect room = parent.Ui().Local();
    // Screen pixels are converted to the parent's units, since offsets are counted in those. If 20
    // pixels are 10 units, a left margin of 20 gives a left offset of 10, and a right margin of 20
    // gives a right offset of -10.
    const Vec2 min = Interface::ScreenToLocal(parent, {margins.left, margins.bottom});
    const Vec2 max = Interface::ScreenToLocal(parent, screen - Vec2(margins.right, margins.top));
    Object().Ui().Stretch();
    Object().Ui().SetOffsets(min - room.min, max - room.Max());
}

// Takes the address by value, because the routine outlives the call that started it and a
// reference could dangle after the first wait.
Routine WebView::Fetch(std::string url) {
    const auto request = Http::Get().Fetch(url);
    while (!request->Poll()) co_await NextFrame();
    if (request->Error().empty()) {
        Present(request->Body());
    } else {
        Journal::Warning("[WebView] {}: {}", url, request->Error());
        Present(std::nullopt);
    }
}

void WebView::Present(const std::optional<std::string>& html) {
    using enum PageText::Block::Kind;
    // A missing page is read as empty text, so it ends in the failure note just as a page without
    // words does.
    const PageText page = PageText::FromHtml(html.value_or(""));
    loadingNote->SetActive(false);
    failureNote->SetActive(page.blocks.empty());
    title->text = page.title;
    for (const PageText::Block& block : page.blocks) {
        // Only the first block is compared, so the same words further down stay.
        const bool repeatsTitle = &block == &page.blocks.front() && block.text == page.title;
        if (repeatsTitle) continue;
        const Template& look = block.kind == Heading ? heading : block.kind == Item ? item : paragraph;
        look.Instantiate(list->content).FindInChildren<Label>()->text = block.text;
    }
    list->ScrollToTop();
}
