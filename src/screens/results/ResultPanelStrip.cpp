// The strip on which a result's pages lie: laying them out, turning, dragging and removing them.
#include <algorithm>
#include <cmath>

#include "foundation/behaviours/FlickCheaker.h"
#include "platform/input/Input.h"
#include "scenes/audio/Sound.h"
#include "screens/common/Counters.h"
#include "screens/results/PictureResultPanel.h"
#include "screens/results/ResultPanel.h"
#include "screens/results/TravelResultPanel.h"

namespace {

// Dividing by flickMoveVector never quite reaches 0, so a smaller offset is cut off. From 100 that
// takes 73 frames.
constexpr float SettledOffset = 0.1f;

template <class Page>
Page* FindPage(const SceneObject& strip, int evtId) {
    const auto pages = strip.FindAllInChildren<Page>();
    const auto found = std::ranges::find(pages, evtId, &Page::evtId);
    return found == pages.end() ? nullptr : *found;
}

}  // namespace

SceneObject& ResultPanel::Strip() const {
    // Any mode but Picture gets the travel strip, so MODE must be set before pages are added or
    // placed.
    return MODE == ResultMode::Picture ? *PicturePanel : *TravelPanel;
}

void ResultPanel::ResetStrip() {
    nowPage = pageMax = 0;
    flickMove = 0;
    PlaceStrip();
}

void ResultPanel::PlaceStrip() {
    // Page 2 at rest puts the strip at -1536; an offset of 100 makes it -1436.
    Strip().Ui().anchoredPosition.x = flickMove - static_cast<float>(pageWidth * nowPage);
}

SceneObject& ResultPanel::AddPage(const Template& pattern) {
    SceneObject& page = pattern.Instantiate(&Strip());
    // Added to the pattern's own position: the first page gets 0, the second 768, the third 1536.
    page.Ui().anchoredPosition.x += static_cast<float>(pageWidth * pageMax++);
    return page;
}

// Closes the gap a page leaves. Taking the middle one of three moves the last from 1536 to 768.
// The destroyed page is still among the children for the rest of the frame, which is why the later
// ones begin at index + 1.
SceneObject* ResultPanel::RemovePage(SceneObject& page) {
    const int index = page.SiblingIndex();
    page.SetActive(false);
    page.Destroy();
    --pageMax;

    const auto pages = Strip().Children();
    const auto later = std::span(pages).subspan(index + 1);
    for (SceneObject* other : later) other->Ui().anchoredPosition.x -= pageWidth;
    if (later.empty()) return nullptr;
    // It made its entrance out of sight, so it makes it again.
    later.front()->SetActive(false);
    later.front()->SetActive(true);
    return later.front();
}

void ResultPanel::PanelUpDate() {
    // The strip stands still while a message is up.
    if (InfoButton->ActiveSelf()) return;
    S_FlickChecker->FlickUpdate();
    if (!Input::PointerHeld())
        flickMove /= flickMoveVector;
    else if (const Vec2 drag = S_FlickChecker->nowFlickVector(); drag != Vec2(0))
        flickMove = std::clamp(drag.x / flickMoveAttract, -flickMoveMax, flickMoveMax);
    if (std::abs(flickMove) < SettledOffset) flickMove = 0;
    PlaceStrip();
}

void ResultPanel::PushNext() {
    if (nowPage + 1 < pageMax) TurnPage(1);
}

void ResultPanel::PushPrev() {
    if (nowPage > 0) TurnPage(-1);
}

// The offset makes up for the new page, so that the strip slides there instead of jumping.
void ResultPanel::TurnPage(int step) {
    nowPage += step;
    // From page 0 at offset -100, a step forward gives -100 + 768 = 668, and 668 - 768 is again
    // -100: the strip has not moved yet, and PanelUpDate then lets it slide. The clamp keeps quick
    // turns from piling up more than one page of offset.
    flickMove = std::clamp<float>(flickMove + static_cast<float>(step * pageWidth), -pageWidth, pageWidth);
    ShowPageButtons();
    PlaySound("SE_PageNext");
}

void ResultPanel::ShowPageButtons() {
    PrevBtn->SetActive(nowPage > 0);
    NextBtn->SetActive(nowPage + 1 < pageMax);
    pageCounter->SetActive(pageMax > 1);
    // The counter starts at 1, nowPage at 0.
    pageCounter->SetPart(nowPage + 1, pageMax);
}

void ResultPanel::HidePages() {
    for (const auto& part : {TravelPanel, PicturePanel, PrevBtn, NextBtn, BackBlockUI})
        part->SetActive(false);
    pageCounter->SetActive(false);
}

void ResultPanel::DeleteTravelResultPanel(int _evtId) {
    auto* page = FindPage<TravelResultPanel>(*TravelPanel, _evtId);
    if (!page) return;
    // The next page has come into view, and if its trip failed its clover is due at once.
    if (SceneObject* next = RemovePage(page->Object())) next->Get<TravelResultPanel>().Check_VirtualClover();
    if (pageMax <= 0) CloseView();
}

void ResultPanel::DeletePictureResultPanel(int _evtId) {
    auto* page = FindPage<PictureResultPanel>(*PicturePanel, _evtId);
    if (!page) return;
    RemovePage(page->Object());
    DeletePictureEvt(_evtId);
    // True when the last page on the strip was removed while on show. Of three pages with nowPage
    // 2, pageMax falls to 2 and PushPrev goes to 1. With no page left nowPage is 0, PushPrev does
    // nothing and the view closes below.
    if (nowPage == pageMax) PushPrev();
    ShowPageButtons();
    if (pageMax <= 0) CloseView();
}

// Postcards that are still on the strip were not kept, and are thrown away.
void ResultPanel::DeleteImage() {
    for (const auto* page : PicturePanel->FindAllInChildren<PictureResultPanel>())
        DeletePictureEvt(page->evtId);
    TravelPanel->DestroyChildren();
    PicturePanel->DestroyChildren();
}
