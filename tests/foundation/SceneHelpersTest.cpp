/*
 * Exercises the helpers for tags, components, transforms, pointer events, sprites, object groups
 * and singletons on small scenes built from YAML. Destruction and some additions take effect only
 * when a frame passes, so the tests call Step before they look at the outcome. A Ref turns false
 * once its target is gone, which lets a test hold on to an object across its destruction.
 */
#include "foundation/Stage.h"
#include "foundation/graphics/SpriteRendererExtensions.h"
#include "foundation/graphics/SpriteUtil.h"
#include "foundation/resources/TagName.h"
#include "foundation/scene/ObjectDestruction.h"
#include "foundation/scene/PointerListeners.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/RxEventTrigger.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/Singleton.h"
#include "foundation/scene/Tag.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/util/Objects.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Description.h"

using namespace LocalApplication;
using namespace SceneObjectExtensions;

namespace {

using SceneHelpers = Stage;

TEST_F(SceneHelpers, BothKindsOfTagFindTheSameActiveObjects) {
    // A tag's value is its position in TagName::all, so the enum and the list of names have to
    // grow in the same order.
    for (const EnumMember& tag : EnumMembers<Tag>()) EXPECT_EQ(TagName::all.at(tag.value), tag.name);
    SceneObject& master = world.Build("{name: Master, children: [{name: Box, BoxCollider: {}}]}");
    TagExtensions::Set(Tag::Main, master);
    EXPECT_EQ(SysTagExtensions::Find(SysTag::Main), &master);
    // The collider sits on the child, so the plain Find misses it and only the search through the
    // children succeeds.
    EXPECT_FALSE(TagExtensions::Find<BoxCollider>(Tag::Main));
    EXPECT_TRUE(TagExtensions::FindInChildren<BoxCollider>(Tag::Main));
    master.SetActive(false);
    EXPECT_FALSE(TagExtensions::FindInChildren<BoxCollider>(Tag::Main));
}

TEST_F(SceneHelpers, ComponentsAreAddedOnlyWhereMissing) {
    SceneObject& top = world.Build("{name: Top, tag: Main, children: [{name: Box, BoxCollider: {}}]}");
    SceneObject& box = top.Child(0);
    // The collider of the child is enough to keep top from getting one. The search through the
    // parents starts above box, so box's own collider does not count.
    EXPECT_FALSE(AddBoxCollider(top) || AddBoxCollider(nullptr) || GetComponentInParents<BoxCollider>(box));

    // The two are initialised in this order, so old is taken before the collider is replaced. It
    // stays alive until the frame has passed.
    const Ref old(box.Find<BoxCollider>()), fresh(RecreateBoxCollider(box));
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(GetComponentByChildName<BoxCollider>(top, "Box"), fresh.Get());

    SwitchComponent<BoxCollider, PolygonCollider>(box);
    EXPECT_FALSE(AddBoxCollider2D(top));
    // The lazy form adds its collider during the next frame, not in the call.
    SceneObjectExtensionsEx::AddBoxColliderLazy(top);
    EXPECT_FALSE(top.Find<BoxCollider>());
    Step();
    EXPECT_TRUE(top.Find<BoxCollider>());
}

TEST_F(SceneHelpers, CopiesOutliveTheirPrototype) {
    const Ref prototype(
        &world.Build("{name: Main, tag: Main, children: [{name: Stone, BoxCollider: {}}]}").Child(0));
    ComponentExtensions::SetAsPrototype(prototype);
    // The prototype can still be cloned in this frame and is gone after the step, so the copy has
    // to be made first.
    const Ref copy(&Util::Clone(prototype->Get<BoxCollider>()));
    Step();
    EXPECT_FALSE(prototype);
    EXPECT_TRUE(copy->Live() && copy->Object().Parent());
}

TEST_F(SceneHelpers, SettersKeepWhatTheyDoNotName) {
    using namespace RectTransformExtensions;
    SceneObject& child =
        world.Build("{name: Top, at: [1, 1, 10], children: [{name: Child, at: [0, 0, 2]}]}").Child(0);
    TransformExtensions::SetLocalXY(child, 3, 4);
    // The parent's (1, 1, 10) plus the local (3, 4, 2); the local depth was left alone.
    EXPECT_EQ(child.Position(), Vec3(4, 5, 12));
    TransformExtensions::SetXY(child, child.Parent());
    EXPECT_EQ(child.LocalPosition(), Vec3(0, 0, 2));

    SceneObject& widget = BuildWidget("{name: Widget, rect: {size: [30, 40], pivot: [0.3, 0.2]}}");
    const UiRect& rect = widget.Ui();
    // A side of -1 keeps its present length.
    SetSizeRt(widget, -1, 50);
    EXPECT_EQ(rect.sizeDelta, Vec2(30, 50));
    SetOriginToTop(widget);
    SetOrigin(widget, Anchor{9});
    // Moving the origin to the top changes only the height of the pivot, and Anchor{9} changes
    // nothing.
    EXPECT_EQ(rect.pivot, Vec2(0.3f, 1));
    SetXYRt(widget, 5, 6, Anchor::LowerLeft);
    // The lower left corner lands on the point whatever the pivot is.
    EXPECT_THAT(Interface::ScreenRect(widget).min, IsNear({5, 6}));
}

TEST_F(SceneHelpers, ADraggedObjectKeepsItsDistanceFromThePointer) {
    SceneObject& stone = world.Build("{name: Stone, at: [0, 0, 3], BoxCollider: {size: 2}}");
    std::string heard;
    AddMouseDrag(stone);
    AddDropListener(stone, [&](const PointerEvent&) { heard += "drop "; });
    SetPointerClickListener(stone, [&](const PointerEvent&) { heard += "first"; });
    // Setting a click listener replaces the one before it, so "first" is never heard.
    SetPointerClickListener(stone, [&](const PointerEvent&) { heard += "second"; });

    const Affine toScreen = Camera::WorldToScreen();
    // The stone is grabbed half a unit right of its centre. It moves by the pointer's (1, 2) and
    // does not jump to the release point at (1.5, 2).
    Drag(toScreen({0.5f, 0}), toScreen({1.5f, 2}));
    EXPECT_THAT(Vec2(stone.Position()), IsNear({1, 2}));
    EXPECT_EQ(stone.Position().z, 3);
    Tap(toScreen({1, 2}));
    // The drag ended in a drop and not in a click; the click comes from the tap.
    EXPECT_EQ(heard, "drop second");
}

TEST_F(SceneHelpers, PointerStreamsEndWithTheirObject) {
    SceneObject& card = BuildWidget("{name: Card, Image: {}}");
    std::string heard;
    const auto clicks = RxUtil::GetRxEventTrigger(card)->AsStream(PointerKind::Click);
    clicks.Subscribe([&](const PointerEvent&) { heard += "click "; });
    // Completion is heard when the card is really gone, after the step and not at the click.
    RxExtensions::SubscribeCompleted(clicks, [&] { heard += "end"; });
    Tap(CentreOf(card));
    card.Destroy();
    Step();
    EXPECT_EQ(heard, "click end");
}

TEST_F(SceneHelpers, ASpritesCornerLandsOnTheCornerOfTheView) {
    SpriteRenderer& renderer =
        *SpriteUtil::CreateSpriteRenderer(Sprite::Of(Bitmap({200, 100}, Bitmap::Format::Rgb)));
    TransformExtensions::SetLocalScale(renderer, 2);
    // The first corner belongs to one rectangle and the second to the other, sprite and view. The
    // scale is set beforehand because the sprite's extent decides where its corner lies.
    SpriteRendererExtensions::SetXY(renderer, {0, 0}, Anchor::UpperRight, Anchor::UpperRight);
    EXPECT_THAT(renderer.Bounds().Max(), IsNear(Camera::ViewportToWorld({1, 1})));
    EXPECT_FALSE(SpriteRendererExtensions::SetSpriteFromResource(renderer, "no/such"));
    // A failed load leaves the sprite that was there.
    EXPECT_TRUE(renderer.sprite);
}

TEST_F(SceneHelpers, AGroupIsDestroyedFromTheLastAdded) {
    ObjectDestruction groups;
    std::string gone;
    const auto make = [&](const char* name) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name);
        // The name is captured by value because the handler runs long after make has returned,
        // while gone is a local of the test and outlives the steps.
        object.onDestroy.Add([&gone, name] { gone += name; });
        return object;
    };
    groups.Add(5, make("A"));
    // Groups are told apart by their key, here a number and a pointer, so Destroy(5) leaves C
    // alone.
    groups.Add(this, make("C"));
    groups.Add(5, make("B"));
    groups.Destroy(5);
    Step();
    EXPECT_EQ(gone, "BA");
    groups.DestroyAll();
    Step();
    EXPECT_EQ(gone, "BAC");
}

// Without MadeFrom the object is created bare, and with it the object comes from the named prefab.
struct Keeper : Singleton<Keeper> {};
struct Eye : Singleton<Eye> {
    static constexpr TemplateAttribute MadeFrom{"prefabs/MainCamera"};
};
struct Lost : Singleton<Lost> {
    static constexpr TemplateAttribute MadeFrom{"no/such"};
};

TEST_F(SceneHelpers, ASingletonIsMadeOnDemandAndStaysAlone) {
    RegisterComponent<Keeper>("Keeper");
    const Ref first(Keeper::Instance());
    EXPECT_THAT(first->Object().name, testing::EndsWith("Keeper"));
    const Ref second(&world.Build("{name: Second, Keeper: {Uniqness: true}}"));
    Step();
    // The newcomer loses against the existing instance, and its whole object goes with it.
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first.Get());

    first->Uniqness = true;
    first->Object().Destroy();
    Step();
    // With Uniqness set, asking after the destruction does not make a new instance.
    // CreateInstance(true) does.
    EXPECT_FALSE(Keeper::Instance());
    Keeper::CreateInstance(true);
    EXPECT_TRUE(Keeper::Instance());

    EXPECT_TRUE(Eye::Instance()->Object().Find<Camera>());
    EXPECT_THAT(Lost::Instance, testing::ThrowsMessage<ContentError>(
                                    testing::StartsWith("Could not find Prefab \"no/such\"")));
}

}  // namespace
