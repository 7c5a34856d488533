// The things that stand in the garden: its backdrop and decorations, the mailbox and the door.
#pragma once

#include <vector>

#include "data/master/Enums.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class BoxCollider;
class MailScrollView;
class SpriteRenderer;

// A decoration that wears snow in winter.
class SeasonObject : public Component {
public:
    static void Describe(Description<SeasonObject>& d);

    void SetSprite(Remote::Evt evt);

private:
    Sprite none, snow;
};

class BackGround_MainOut : public Component {
public:
    static void Describe(Description<BackGround_MainOut>& d);

    void SetBackGround();

private:
    Ref<SpriteRenderer> back;
    std::vector<Ref<SeasonObject>> seasonObj;
};

class Post : public Component {
public:
    static void Describe(Description<Post>& d);

    void OpenMailUI();
    void DispNew(bool dispFlag);
    bool ShowsNew() const { return NewIcon->ActiveSelf(); }

private:
    void OnStart() override;

    Ref<MailScrollView> MailUI;
    Ref<SceneObject> NewIcon;
};

// More of the house leads indoors while there is no friend or new mail that a tap might be meant for.
class DoorObject : public Component {
public:
    static void Describe(Description<DoorObject>& d);

    void SetCollider(bool noFriend, bool noMail);
    void UnsetCollider();

private:
    Ref<BoxCollider> defaultCol, noFriendCol, noMailCol;
};
