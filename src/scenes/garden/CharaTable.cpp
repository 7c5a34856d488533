/*
 * Shows the friend of the first active Friend event and answers taps on it. A tap goes from
 * CharaObject to getHitChara, which opens the item list for a friend not yet fed, or else tells
 * how the meal was liked. The list's choice comes back to selectedItem, which serves the meal and
 * shows a message. RefActEvtId ties the shown friend to its event, and VisitOf looks that event up
 * again for every answer.
 */
#include "scenes/garden/CharaTable.h"

#include <algorithm>

#include "data/SuperGameMaster.h"
#include "data/master/ScriptableDataBase.h"
#include "data/master/Text.h"
#include "platform/core/Journal.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Description.h"
#include "scenes/animation/AnmAnimation.h"
#include "screens/common/ConfilmPanel.h"
#include "screens/items/ItemScrollView.h"
#include "travel/EventTimerManager.h"
#include "travel/Friends.h"
#include "travel/ReturnGift.h"

using Lang::TextDB;
using TimerEvent::Type;

namespace {

const CharacterDataBase& Characters() {
    return SuperGameMaster::sDataBase->CharaDB;
}

TextDB Verdict(int liking) {
    // Tested from the top down: 180 and more is very fine, 165 fine, 120 good and 119 bad.
    if (liking >= 180) return TextDB::CharaTable_getHitChara_VeryFine__1;
    if (liking >= 160) return TextDB::CharaTable_getHitChara_Fine__1;
    return liking >= 120 ? TextDB::CharaTable_getHitChara_Good__1 : TextDB::CharaTable_getHitChara_Bad__1;
}

}  // namespace

void CharaObject::Describe(Description<CharaObject>& d) {
    d.Operation("HitCheck", &CharaObject::HitCheck);
}

void CharaObject::HitCheck() {
    Object().GetInParents<CharaTable>().getHitChara(charaId);
}

void CharaTable::Describe(Description<CharaTable>& d) {
    d.Field("charaPrefab", &CharaTable::charaPrefab);
    d.Field("ItemView", &CharaTable::ItemView);
    d.Field("ConfilmUI", &CharaTable::ConfilmUI);
}

void CharaTable::Init() {
    ResetFocus();
    CheckFriendCreate();
}

void CharaTable::CheckFriendCreate() {
    const auto visits = EventTimerManager::get_ActEvtList_forType(Type::Friend);
    // The event is remembered only if the friend could be shown, so HasVisitor stays false for one
    // without a row or a place.
    if (!visits.empty() && CreteCharacter(visits.front().evtId, FriendVisit::Of(visits.front()).place))
        RefActEvtId = visits.front().id;
    // Runs whether or not someone is shown, and after the list was read, so what it adds does not
    // appear in this call.
    Friends::SeedVisits();
}

bool CharaTable::CreteCharacter(int charaId, int posId) {
    const CharacterDataFormat* row = Characters().Find(charaId);
    // A row without places is turned away here, since the remainder below would divide by zero.
    if (!row || row->rndPos.empty()) return false;
    // Wraps the place number into the list: with three places, 7 gives 1. The unsigned cast keeps
    // a negative number inside the list too.
    const Vec2 place = row->rndPos[static_cast<std::size_t>(posId) % row->rndPos.size()];
    CreteCharacter(charaId, row->aniName, place, 0, row->size, row->offset);
    return true;
}

void CharaTable::CreteCharacter(int charaId, const std::string& aniName, Vec2 aniPos, int act, Vec2 hit_size,
                                Vec2 hit_offset) {
    SceneObject& guest = charaPrefab.Instantiate(&Object());
    guest.Get<CharaObject>().SetChara(charaId);
    guest.SetLocalPosition({aniPos, 0});
    auto& animation = guest.Get<AnmAnimationObj>();
    animation.act = act;
    animation.SetUpAniAnimation(aniName);

    auto& box = guest.Get<BoxCollider>();
    if (hit_size != Vec2()) box.size = hit_size;
    if (hit_offset != Vec2()) box.offset = hit_offset;
    Journal::Info(
        "[charaTable] キャラクタ生成[{}]： Id = {} / name = {} / aniPos = ({}, {}) / "
        "fixPos(size)(offset) = ({}, {})({}, {})",
        Object().ChildCount(), charaId, aniName, aniPos.x, aniPos.y, hit_size.x, hit_size.y, hit_offset.x,
        hit_offset.y);
}

void CharaTable::getHitChara(int charaId) {
    const std::optional<EventTimerFormat> event = VisitOf(charaId);
    if (!event) return;
    const FriendVisit visit = FriendVisit::Of(*event);
    if (!visit.fed) {
        focusCharaId = charaId;
        ItemView->OpenScrollView(Object(), ItemScrollView::Mode::Present, focusCharaId);
        return;
    }
    // The row is there, because CreteCharacter needed it to show this friend.
    const CharacterDataFormat& guest = *Characters().Find(charaId);
    Tell(Text(Verdict(Liking(guest, visit.meals.front())), guest.name), false);
    ResetFocus();
}

void CharaTable::selectedItem(int charaId, int itemId) {
    // Cleared before the checks, so that a cancelled list or an ended visit also leaves nobody in
    // focus.
    ResetFocus();
    const std::optional<EventTimerFormat> event = VisitOf(charaId);
    const ItemDataFormat* meal = SuperGameMaster::sDataBase->ItemDB.Find(itemId);
    if (!event || !meal) return;

    Friends::Serve(*event, *meal);
    Tell(Text(TextDB::CharaTable_selectedItem_Present__2, Characters().Find(charaId)->name, meal->name),
         true);
}

std::optional<EventTimerFormat> CharaTable::VisitOf(int charaId) const {
    const auto event = RefActEvtId ? EventTimerManager::get_ActEvt_forId(*RefActEvtId) : std::nullopt;
    // The friend's id must match as well, so an answer about anyone but the shown friend finds no
    // visit.
    return event && event->evtType == Type::Friend && event->evtId == charaId ? event : std::nullopt;
}

void CharaTable::Tell(const std::string& text, bool block) {
    auto& ui = ConfilmUI->Object().GetInParents<UIMaster>();
    ui.freezeObject(true);
    ui.blockUI(block, Color::Clear());
    // Unveil lifts the freeze when the message closes. The callback holds the master by reference,
    // so the master must outlive the message.
    ConfilmUI->Tell(text, [&ui] { ui.Unveil(); });
}
