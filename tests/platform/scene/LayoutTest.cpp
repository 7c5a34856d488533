/*
 * Builds scenes from layout text and checks how templates, names, rectangles and faults are
 * handled. Probe serves as the component under test: its fields show what a layout set, and firing
 * its event shows which object an operation was bound to.
 */
#include "platform/scene/Probe.h"

TEST_F(SceneTest, ATemplateIsOverriddenWhereItIsUsed) {
    auto& card = world.Build(
        "{template: test/Card, Probe: {number: 5}, with: {Face: {Probe: {objects: [Extra]}}}, children: "
        "[{name: Extra}]}");
    const Probe& face = *card.Get<Probe>().other;
    // The Probe given here changes the template's own Probe and does not add a second one.
    EXPECT_EQ(card.Components().size(), 1u);
    // Only objects was overridden on Face, so its number is still the template's.
    EXPECT_EQ(face.number, 2);
    EXPECT_EQ(face.objects.at(0), card.FindChild("Extra"));
    face.fired();
    // The event set inside the template acts on this card: 5 from the override plus 10.
    EXPECT_EQ(card.Get<Probe>().number, 15);
}

TEST_F(SceneTest, ACopyRefersToItselfInsideAndToTheSameOutside) {
    Probe& original = Template::Find("test/Card").Instantiate<Probe>();
    auto& outside = SceneObject::Create("Outside");
    original.objects = {&outside, &original.Object()};

    const Probe& copy = original.Object().Clone(nullptr).Get<Probe>();
    // The reference to the original itself now points to the copy, while the one to an outside
    // object is unchanged.
    EXPECT_THAT(copy.objects, testing::ElementsAre(&outside, &copy.Object()));
    copy.other->fired();
    // The inner event was redirected too: 1 + 10 in the copy, and nothing added to the original.
    EXPECT_EQ(copy.number, 11);
    EXPECT_EQ(original.number, 1);
}

TEST_F(SceneTest, TheNearestObjectOfANameIsTheOneMeant) {
    auto& top = world.Build(R"(
children:
  - {name: Left, children: [{name: Mark}]}
  - name: Right
    children:
      - {name: Mark}
      - {Probe: {objects: [Mark, Left/Mark], fired: Probe.Hide(Mark)}}
)");
    const Probe& probe = *top.FindInChildren<Probe>();
    // Left's Mark comes first in the tree, but the probe's own sibling is nearer. A path reaches
    // the other one.
    EXPECT_THAT(probe.objects, testing::ElementsAre(top.FindChild("Right/Mark"), top.FindChild("Left/Mark")));
    probe.fired();
    EXPECT_FALSE(top.FindChild("Right/Mark")->Active());
}

// The parent spans -100 to 100 by -50 to 50. In the second case its lower right corner is (100,
// -50); moved by [-30, 20] that puts the centre at (70, -30), and half of 20 less gives (60, -40).
// The third shows that margins run left, top, right, bottom: -100 + 1, -50 + 4, 200 - 1 - 3 and
// 100 - 2 - 4.
TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    const std::pair<std::string, Rect> cases[] = {
        {"{size: [20, 10]}", {{-10, -5}, {20, 10}}},
        {"{anchor: lower-right, at: [-30, 20], size: 20}", {{60, -40}, {20, 20}}},
        {"{anchor: fill, margin: [1, 2, 3, 4]}", {{-99, -46}, {196, 94}}},
        {"{anchor: fill-top, pivot: top, at: [0, -5], size: 30, margin: 10}", {{-90, 15}, {180, 30}}},
    };
    for (const auto& [rect, expected] : cases) {
        auto& child = world.Build("{rect: {size: [200, 100]}, children: [{rect: " + rect + "}]}").Child(0);
        EXPECT_EQ(child.LocalToParent().Bounds(child.Ui().Local()), expected) << rect;
    }
}

TEST_F(SceneTest, AFaultInALayoutNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gadget: {}", "text:2: unknown component 'Gadget'"},
        {"Probe: {colour: 1}", "text:2: Probe has no field 'colour'"},
        {"Probe: {number: many}", "text:2: expected a whole number"},
        {"Probe: {other: Nobody}", "text:2: unknown object 'Nobody'"},
        {"Probe: {fired: Probe.Dance}", "text:2: unknown operation 'Probe.Dance'"},
        {"Probe: {fired: Probe.Add}", "text:2: expected a whole number"},
        {"Image: {sprite: no/such}", "text:2:"},
        {"template: ../tables/ItemDataBase", "text:2: unknown template"},
        {"template: test/Loop", "includes itself"},
        {"Animator: {states: {Idle: {next: Busy}}}", "text:2: unknown state 'Busy'"},
        {"name: Again", "text:2: 'name' is given twice"},
        {"rect: [", "text:"},
    };
    // The line under test is put second, after the name, which is why the messages say "text:2".
    // It also makes "name: Again" a duplicate.
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { world.Build("name: Thing\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
}
