// The table in the garden where the frog's friends drop by. It shows the visitor, lets the player give it one
// specialty a visit, and sees to it that every friend has a visit ahead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/EventTimerFormat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class ConfilmPanel;
class ItemScrollView;

// On a shown friend: passes a tap to the table.
class CharaObject : public Component {
public:
    static void Describe(Description<CharaObject>& d);

    void SetChara(int id) { charaId = id; }
    void HitCheck();

private:
    int charaId = -1;
};

class CharaTable : public Component {
public:
    static constexpr int Nobody = -1;

    static void Describe(Description<CharaTable>& d);

    void Init();
    void CheckFriendCreate();
    bool HasVisitor() const { return RefActEvtId.has_value(); }

    // False for a friend that the character table does not have.
    bool CreteCharacter(int charaId, int posId);
    // A zero size or offset leaves the template's touch box.
    void CreteCharacter(int charaId, const std::string& aniName, Vec2 aniPos, int act, Vec2 hit_size = {},
                        Vec2 hit_offset = {});

    void getHitChara(int charaId);
    // The item list's answer; -1 when it was cancelled.
    void selectedItem(int charaId, int itemId);
    void ResetFocus() { focusCharaId = Nobody; }

private:
    std::optional<EventTimerFormat> VisitOf(int charaId) const;
    void Tell(const std::string& text, bool block);

    Template charaPrefab;
    Ref<ItemScrollView> ItemView;
    Ref<ConfilmPanel> ConfilmUI;

    // The active Friend event of the one who is shown.
    std::optional<int> RefActEvtId;
    // The friend being served.
    int focusCharaId = Nobody;
};
