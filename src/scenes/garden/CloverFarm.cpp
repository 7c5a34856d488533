/*
 * Keeps a list of clover entries and the objects that stand for the grown ones. checkCloverCreate
 * copies the list from the record, fits it to cloverMax, and builds first the grown clovers and
 * then the new ones. CheckHitClover starts picks and CloverProc runs them; each picked clover
 * calls back through its index to Recycle and SaveClover. The objects leave cloversObj while their
 * entries stay, so a position in one list says nothing about the other.
 */
#include "scenes/garden/CloverFarm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "data/SuperGameMaster.h"
#include "data/master/Text.h"
#include "platform/core/Journal.h"
#include "platform/device/Dice.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "scenes/garden/Clover.h"
#include "scenes/tutorial/TutorialController.h"
#include "screens/common/ConfilmPanel.h"

void CloverFarm::Describe(Description<CloverFarm>& d) {
    d.Field("cloverPrefab", &CloverFarm::cloverPrefab);
    d.Field("cloverSprite", &CloverFarm::cloverSprite);
    d.Field("fourCloverSprite", &CloverFarm::fourCloverSprite);
    d.Field("ConfilmUI", &CloverFarm::ConfilmUI);
    d.Field("AddConfirm_pref", &CloverFarm::AddConfirm_pref);
    d.Field("cloverOrderInLayer", &CloverFarm::cloverOrderInLayer);
    d.Field("fourLeaf_percent", &CloverFarm::fourLeaf_percent);
    d.Field("cloverMax", &CloverFarm::cloverMax);
    d.Field("clover_mu", &CloverFarm::clover_mu);
    d.Field("clover_sigma", &CloverFarm::clover_sigma);
    d.Field("cloverSpanMin", &CloverFarm::cloverSpanMin);
    d.Field("cloverSpanMax", &CloverFarm::cloverSpanMax);
}

void CloverFarm::checkCloverCreate() {
    cloverList = SuperGameMaster::GetCloverList();
    const bool newGame = cloverList.empty();
    if (newGame) Journal::Info("[CloverFarm] クローバーの初期化フラグが立ちました。四葉を生成します");
    // Must come before the loops, which index the list up to cloverMax.
    FitListToField();

    // Grown clovers are built before any new place is drawn, as IsCrowded sees only those that
    // already stand. Entries with time left get no object.
    for (int i = 0; i < cloverMax; ++i)
        if (!cloverList[i].newFlag && cloverList[i].timeSpanSec <= 0) LoadCloverObject(i);
    int placed = 0;
    for (int i = 0; i < cloverMax; ++i) {
        if (!cloverList[i].newFlag) continue;
        // An empty record makes the first clover placed a four-leaf one, whatever the draw.
        NewCloverObject(i, newGame && placed == 0);
        ++placed;
    }
    // Waits until all are placed, since each order depends on the heights of the others.
    SortByHeight();
    Journal::Info("[CloverFarm] クローバー生成完了：{}　/ (新規：{})", cloversObj.size(), placed);
}

void CloverFarm::FitListToField() {
    const int count = static_cast<int>(cloverList.size());
    if (count == cloverMax) return;
    Journal::Info("[CloverFarm] クローバーの数を調整します：{} > {}", count, cloverMax);
    // Growing from 18 to 20 adds spans of -19 and -20. Being below zero they count as grown, so
    // the entries need no waiting time once newFlag is cleared.
    for (int i = count; i < cloverMax; ++i)
        cloverList.push_back({.lastHarvest = {1970, 1, 1}, .timeSpanSec = -(i + 1), .newFlag = true});
    // Keeps the first cloverMax - 1 entries and the last one. From 25 to 20, positions 19 to 23
    // go, and the entry at 24 moves to 19.
    if (count > cloverMax) cloverList.erase(cloverList.begin() + cloverMax - 1, cloverList.end() - 1);
}

void CloverFarm::LoadCloverObject(int index) {
    const CloverDataFormat& entry = cloverList[index];
    auto& clover = cloverPrefab.Instantiate<Clover>(&Object());
    clover.Object().SetLocalPosition({entry.x, entry.y, 0});
    // The clover keeps its entry's position, by which Recycle later finds the entry.
    clover.SetCloverData(index, entry);
    // The remainder keeps a stored number valid if there are now fewer sprites; with none at all
    // the template's picture stays.
    if (const std::vector<Sprite>& sprites = SpritesOf(entry.element); !sprites.empty())
        clover.picture->sprite = sprites[static_cast<std::size_t>(entry.spriteNum) % sprites.size()];
    cloversObj.emplace_back(&clover);
}

void CloverFarm::NewCloverObject(int index, bool fourLeafFlag) {
    const Vec2 place = DrawFreePlace();
    // Works in hundredths of a percent: a fourLeaf_percent of 1 wins on draws below 100 out of
    // 10000.
    const bool lucky = Dice::Get().Uniform(0, 10000) < fourLeaf_percent * 100;

    CloverDataFormat& entry = cloverList[index];
    entry.x = place.x;
    entry.y = place.y;
    entry.point = 1;
    entry.element = lucky || fourLeafFlag ? Clover::FourLeaf : Clover::Ordinary;
    entry.spriteNum = Dice::Get().Range(0, static_cast<int>(SpritesOf(entry.element).size()));
    entry.newFlag = false;
    LoadCloverObject(index);
}

Vec2 CloverFarm::DrawPlaceOnGround() const {
    const auto& area = Object().Get<BoxCollider>();
    const auto& ground = Object().Get<PolygonCollider>();
    Vec2 place;
    // Draws in the box until a point falls on the ground, so the two must overlap for the loop to
    // end. The place is local to the field, while the polygon is asked about a world point.
    do {
        place = area.offset - area.size / 2.f;
        place.x += Dice::Get().Uniform(0, area.size.x);
        place.y += Dice::Get().Uniform(0, area.size.y);
    } while (!ground.Contains(place + Vec2(Object().Position())));
    return place;
}

Vec2 CloverFarm::DrawFreePlace() const {
    constexpr int MaxTries = 100;
    Vec2 place = DrawPlaceOnGround();
    // After 100 draws the last place is taken even if crowded, so a full field cannot hold up the
    // start.
    for (int tries = 1; tries < MaxTries && IsCrowded(place); ++tries) place = DrawPlaceOnGround();
    return place;
}

bool CloverFarm::IsCrowded(Vec2 place) const {
    return std::ranges::any_of(cloversObj, [place](const Clover* other) {
        const Vec2 apart = place - Vec2(other->Object().LocalPosition());
        const Vec2 size = other->Object().Get<BoxCollider>().size;
        // Half the width but a quarter of the height: a box of 1 by 0.8 keeps others 0.5 away
        // sideways or 0.2 up or down, so rows may overlap in depth.
        return std::abs(apart.x) < size.x / 2 && std::abs(apart.y) < size.y / 4;
    });
}

const std::vector<Sprite>& CloverFarm::SpritesOf(int element) const {
    static const std::vector<Sprite> None;
    if (element == Clover::Ordinary) return cloverSprite;
    return element == Clover::FourLeaf ? fourCloverSprite : None;
}

// A clover lower on the screen is drawn over those behind it.
void CloverFarm::SortByHeight() {
    for (Clover* clover : cloversObj) {
        const float y = clover->Object().Position().y;
        // Counts the clovers higher up: heights 2, 1 and 0 get the base order plus 0, 1 and 2.
        // Equal heights share an order.
        const auto behind = std::ranges::count_if(
            cloversObj, [y](const Clover* other) { return other->Object().Position().y > y; });
        clover->picture->order = cloverOrderInLayer + static_cast<int>(behind);
    }
}

bool CloverFarm::CheckHitClover(Vec2 mousePoint) {
    bool hit = false;
    for (auto clover = cloversObj.rbegin(); clover != cloversObj.rend(); ++clover)
        hit |= (*clover)->CloverHitCheck(mousePoint);
    return hit;
}

void CloverFarm::CloverProc() {
    // One write follows a whole run of picks.
    constexpr float SaveDelay = 1;

    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(cloversObj) - 1; i >= 0; --i) {
        if (!cloversObj[i]->Proc()) continue;
        cloversObj[i]->Object().Destroy();
        cloversObj.erase(cloversObj.begin() + i);
        // Restarts the wait at each removal, so the file is written only after a pause in the
        // picking.
        saveTime = Time::Delta();
    }
    if (saveTime > 0) saveTime += Time::Delta();
    if (saveTime > SaveDelay) {
        SuperGameMaster::SaveData();
        saveTime = 0;
    }
}

void CloverFarm::Recycle(int index) {
    const float seconds = rand_normal(static_cast<float>(clover_mu), static_cast<float>(clover_sigma));
    CloverDataFormat& entry = cloverList[index];
    // The moment of picking: the device's time at the load plus the whole seconds played since.
    entry.lastHarvest =
        SuperGameMaster::Get_LoadDeviceTime().AddSeconds(std::trunc(SuperGameMaster::GameTimer));
    // Bounded before it is made whole, so that no draw can leave the range of an int.
    entry.timeSpanSec = static_cast<int>(
        std::clamp(seconds, static_cast<float>(cloverSpanMin), static_cast<float>(cloverSpanMax)));
    // Place, element and sprite stay in the entry, and without newFlag no new ones are drawn for
    // it.
    entry.newFlag = false;
}

// Box-Muller. The dice can give 0, which has no logarithm.
float CloverFarm::rand_normal(float mu, float sigma) {
    // At this smallest u1 the root below is about 13.2, so the result stays finite.
    const float u1 = std::max(Dice::Get().Uniform(0, 1), std::numeric_limits<float>::min());
    const float u2 = Dice::Get().Uniform(0, 1);
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi_v<float> * u2) * sigma + mu;
}

void CloverFarm::SaveClover() const {
    SuperGameMaster::SaveCloverList(cloverList);
}

void CloverFarm::AnnounceFourLeaf() const {
    auto& ui = ConfilmUI->Object().GetInParents<UIMaster>();
    // Leaves before Veil is called, because only the dialog's closing callback lifts the veil
    // again.
    if (ConfilmUI->IsOpen() || !SuperGameMaster::tutorial->ClockOk() || ui.Check_blockUI()) return;
    ui.Veil(Color::Clear());
    ConfilmUI->Present(AddConfirm_pref, Text(Lang::TextDB::AddConfirm_FourClover), [&ui] { ui.Unveil(); });
}
