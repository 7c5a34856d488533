/*
 * Each menu button opens a panel of its own on the main canvas, with one kind of scrolling list to
 * try. The list is made first, then filled from a cell prototype, and the column of buttons comes
 * last. The snapping lists also get steering: keys and buttons move the content by whole cells,
 * while a readout follows the controller in every frame. The panel's root is the parent of what is
 * put on it, so Close destroys that one object.
 */
#include "debug/scenes/TestUiListScene.h"

#include <glm/geometric.hpp>

#include "debug/DebugText.h"
#include "debug/immediate/DebugButtonList.h"
#include "debug/scenes/ButtonColumn.h"
#include "foundation/files/AppPath.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/ui/ButtonExtensions.h"
#include "foundation/ui/ButtonUtil.h"
#include "foundation/ui/Panel.h"
#include "foundation/ui/TextUtil.h"
#include "foundation/ui/UIUtil.h"
#include "foundation/util/Colors.h"
#include "foundation/util/MainCanvas.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace LocalApplication {
namespace {

using namespace RectTransformExtensions;
using DebugText::Spelt;
using fmt::format;

constexpr float ListSide = 300;
constexpr Color Slate = Util::GetColor(23, 35, 38);

Panel OpenPanel() {
    const Panel panel = Panel::Create(Util::GetMainCanvas()).value();
    panel.SetColor(Slate);
    return panel;
}

// Made after the panel's list, so that no list covers it.
ButtonColumn ColumnWithClose(const Panel& panel, std::optional<float> side) {
    ButtonColumn buttons(side, panel.root);
    // The root is copied into the action, because the Panel itself is a local of the function that
    // opens it.
    buttons.Add("Close", [root = panel.root] { root->Destroy(); });
    return buttons;
}

Label& CreateReadout(const Panel& panel, std::string text) {
    Label& label = TextUtil::CreateDefault(std::move(text), panel.root);
    label.color = Util::GetColor(0, 255, 0);
    label.size = 18;
    SetSizeRt(label, 600, 10);
    SetXYRt(label, 10, -10, Anchor::UpperLeft);
    return label;
}

Button& CreateButton(AnyObject parent, Vec2 size, std::string text) {
    Button& button = ButtonUtil::Create(parent);
    SetSizeRt(button, size);
    ButtonExtensions::SetText(button, std::move(text));
    return button;
}

// Makes a square list in the middle of the panel, with one fitting rule for both directions. The
// layout is not yet set up: callers do that before Fill.
UIList CreateList(const Panel& panel, float side, LayoutAdjustType fit) {
    const UIList list = UIList::Create(panel.root);
    SetSizeRt(list.root, side);
    SetXYRt(list.root, 0, 0);
    list.Layout().adjustWidthType = list.Layout().adjustHeightType = fit;
    return list;
}

// Starts the list, with each cell's button showing its index.
void Fill(const UIList& list, AnyObject cell) {
    // The prototype and the subscription have to be in place before Init, so that the first cells
    // are made from the one and labelled by the other.
    list.SetCellPrototype(cell);
    list.Content().OnUpdateItem().Subscribe([](const ListCellUpdateEvent& event) {
        // Looks the button up in the cell, as a cell may be a page with a button on it. A cell
        // without one is left alone.
        if (auto* button = event.cell->FindInChildren<Button>())
            ButtonExtensions::SetText(*button, format("Button:{0}", event.index));
    });
    list.Init();
}

std::string Point(Vec3 p) {
    return format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

std::string Placement(SceneObject& object) {
    const Vec2 size = object.Ui().Extent();
    return format("{} {:.0f} {:.0f}", Point(object.Position()), size.x, size.y);
}

// Sets what the layout calculates beside where the content is. The preferred cell, its resting
// position and the actual position stand together, so a list that stops between cells shows up as
// a difference between the last two.
std::string Readout(const ScrollController2& sc) {
    const UIListLayout& layout = sc.Layout;
    const CellIndex first{layout.CalcPreferredFirstX(sc), layout.CalcPreferredFirstY(sc)};
    const Vec3 local = sc.content->LocalPosition();
    const CellIndex near = layout.CalcNearGridPos(sc.ContentPosition());
    const CellIndex index = layout.CalcPreferredFirstIndex(sc);
    const Vec2 anchored = sc.ContentPosition();
    const Size resting(layout.CalcContentXY(first));

    std::string text = format("pref grid:{},{}\nnear grid:{},{}\n", first.x, first.y, near.x, near.y);
    text += format("content local pos:{}\npreferred index:({}, {})\n", Point(local), index.x, index.y);
    text += format("content ancho pos:({:.1f}, {:.1f})\n", anchored.x, anchored.y);
    text += format("content xy:{},{}\n", resting.x, resting.y);
    // Left out for a grid, whose readout is one line shorter.
    if (layout.listType != ListType::Grid) text += format("istweening:{}\n", Spelt(sc.IsContentTweening()));
    text += format("velocity.magnitude:{:.1f}\n", glm::length(sc.velocity));
    text += format("viewport:{}\ncontent:{}\n", Placement(sc.View()), Placement(*sc.content));
    text += format("out of content:{}\n", Spelt(sc.IsOutOfContent()));
    return text + format("dataMax, cellMax:{}, {}", layout.dataMax, layout.cellMax);
}

// Letters and arrows do the same. Each direction has its own test, so keys for two directions
// pressed in one frame both count.
void FollowKeys(ScrollController2& sc) {
    const auto pressed = [](char letter, Key arrow) {
        return Input::KeyPressed(letter) || Input::KeyPressed(arrow);
    };
    if (pressed('j', Key::Down)) sc.MoveContentByGridYAsTween(1);
    if (pressed('k', Key::Up)) sc.MoveContentByGridYAsTween(-1);
    if (pressed('h', Key::Left)) sc.MoveContentByGridXAsTween(-1);
    if (pressed('l', Key::Right)) sc.MoveContentByGridXAsTween(1);
}

UIList CreateSnappingList(const Panel& panel) {
    const UIList list = CreateList(panel, ListSide, LayoutAdjustType::ResizeView);
    list.Scroll().EnableInfinityScroll();
    list.Scroll().EnableScrollSnap();
    return list;
}

void AddSteering(const Panel& panel, Ref<ScrollController2> sc, std::optional<float> buttonSide) {
    // The controller and the label are held by reference objects copied into the callback, which
    // runs long after this function has ended. The keys come first, so the readout already
    // includes what they started.
    Streams::EveryFrame(*panel.root).Subscribe([sc, readout = Ref(&CreateReadout(panel, "info"))](Tick) {
        FollowKeys(*sc);
        readout->text = Readout(*sc);
    });

    const ButtonColumn buttons = ColumnWithClose(panel, buttonSide);
    // Goes straight to the first cell, while the four buttons below move by one cell and do the
    // same as the keys.
    buttons.Add("Reset", [sc] { sc->SetContentPosByGridCoord(0, 0); });
    buttons.Add("Left", [sc] { sc->MoveContentByGridXAsTween(-1); });
    buttons.Add("Right", [sc] { sc->MoveContentByGridXAsTween(1); });
    buttons.Add("Up", [sc] { sc->MoveContentByGridYAsTween(-1); });
    buttons.Add("Down", [sc] { sc->MoveContentByGridYAsTween(1); });
    buttons.Add("Snap\nFast", [sc] { sc->SetNearContentPos(); });
    buttons.Add("Snap", [sc] { sc->MoveNearContentPos(); });
}

}  // namespace

// Builds the menu, which stays under the panels. Most entries can be passed as plain functions
// because they keep nothing; the button list needs the scene, as it stores its list there.
void TestUiListScene::OnStart() {
    BaseScene::OnStart();
    const ButtonColumn menu(100);
    menu.Add("Log");
    menu.Add("ButtonList\n列2", [this] { InitVerticalButtonList(); });
    menu.Add("UiList2-2", InitUiList2_2);
    menu.Add("Horizontal\nPage", InitHorizontalPage);
    menu.Add("Grid", InitGridList);
    menu.Add("Vertical\nButtons", InitVerticalInfinityButtonList);
    // Switches the fitting of the camera in BaseScene::OnUpdate. When it is off, the camera keeps
    // the size it had last.
    menu.Add("Toggle", [this] { isAutoOrthographicSizeEnabled = !isAutoOrthographicSizeEnabled; });
}

void TestUiListScene::InitVerticalButtonList() {
    const Panel panel = OpenPanel();
    DebugButtonList buttons = DebugButtonList::Create(2, 7);
    // The list is created on its own, so it has to be moved under the panel to go away with it.
    buttons.list.root->SetParent(panel.root);
    for (int i = 0; i < 5; ++i) buttons.AddEmpty(format("foo {}", i));
    // Kept in the scene for the Info button, whose action outlives the local variable. Opening
    // another button list replaces it.
    currentList = buttons.list;

    ColumnWithClose(panel, 80).Add("Info", [this] {
        // Asks for the root first, since the scene's list may be gone by the time of the press.
        if (currentList.root) currentList.ShowInfo();
    });
}

void TestUiListScene::InitVerticalInfinityButtonList() {
    const Panel panel = OpenPanel();
    const UIList list = CreateList(panel, ListSide, LayoutAdjustType::ResizeCell);
    list.Layout().InitVertical(3, 3, 15);
    list.Scroll().EnableInfinityScroll();
    // Here the button itself is the cell, and ResizeCell leaves its size to the layout.
    Fill(list, ButtonUtil::Create(list.root));
    ColumnWithClose(panel, 100);
}

void TestUiListScene::InitHorizontalPage() {
    const Panel panel = OpenPanel();
    const UIList list = CreateSnappingList(panel);
    // Moves the list from the middle, where CreateList put it, to the lower edge.
    SetXYRt(list.root, 0, 0, Anchor::LowerCenter);
    list.Layout().InitHorizontal(1, 1, 6);
    list.Scroll().HideBar();

    // The prototype is an empty page as wide as the canvas, with a button 50 above its lower edge.
    // It has to be complete before Fill hands it to the list.
    SceneObject* page = UIUtil::CreateEmpty(list.root);
    SetSizeRt(page, Util::GetMainCanvasW(), 400);
    SetXYRt(CreateButton(page, {230, 120}, "Button"), 0, 50, Anchor::LowerCenter);
    Fill(list, page);
    // Without a side the steering buttons get the default size; the grid asks for 70 instead, and
    // its steering is otherwise the same.
    AddSteering(panel, list.sc, std::nullopt);
}

void TestUiListScene::InitGridList() {
    const Panel panel = OpenPanel();
    const UIList list = CreateSnappingList(panel);
    list.Layout().InitGridVertical(0, 3, 298);
    Fill(list, CreateButton(list.root, {100, 47}, "Button"));
    AddSteering(panel, list.sc, 70);
}

void TestUiListScene::InitUiList2_2() {
    const Panel panel = OpenPanel();
    panel.WillDestroyOnClick();
    // DoNothing leaves both sizes alone, so the width of the cells is adjusted by a call of its
    // own below, after the layout has been set up.
    const UIList list = CreateList(panel, 400, LayoutAdjustType::DoNothing);
    list.SetEventTrigger();
    list.Layout().InitVertical(3, 10000);
    list.Layout().ResizeCellWidthToAdjust();
    Fill(list, CreateButton(list.root, {100, 60}, "text"));
    ColumnWithClose(panel, 100);
}

void TestUiListScene::ShowStatus() {
    const Panel panel = OpenPanel();
    panel.WillDestroyOnClick();
    // Shows the program's paths in the same readout that the lists use, but writes it once and
    // does not refresh it.
    CreateReadout(panel, "text" + AppPath::GetInfo());
    ColumnWithClose(panel, std::nullopt);
}

SceneObject* TestUiListScene::CreateSample() {
    return UIUtil::CreateEmpty();
}

// Clones the sample under the parent, places the copy by its index and writes that index on it.
// The sample itself is not changed.
SceneObject& TestUiListScene::Create(SceneObject& parent, int index, const SceneObject& sample, Vec2 uiSize,
                                     Vec2 uiSpacing, Margins viewPadding, int column) {
    SceneObject& copy = sample.Clone(&parent);
    SetTransform(copy, index, uiSize, uiSpacing, viewPadding, column);
    UIUtil::SetUiText(copy, format("Text{}", index));
    return copy;
}

// Places an element in a grid that fills row by row from the upper left. The index counts from 0,
// and column must be at least 1, as it is a divisor.
void TestUiListScene::SetTransform(SceneObject& target, int index, Vec2 uiSize, Vec2 uiSpacing,
                                   Margins viewPadding, int column) {
    UiRect& rect = target.Ui();
    // With both anchors at one point the element does not stretch with its parent, so sizeDelta is
    // its size.
    rect.anchorMin = rect.anchorMax = AnchorPoint(Anchor::UpperLeft);
    rect.sizeDelta = uiSize;
    // The remainder gives the column and the whole quotient the row. With size 100 by 50, spacing
    // 10, padding 5 and three columns, index 4 is column 1 of row 1, and its corner is (115, 65).
    const Vec2 corner =
        (uiSize + uiSpacing) * Vec2(index % column, index / column) + Vec2(viewPadding.left, viewPadding.top);
    // The corner is measured downwards but y grows upwards, hence the minus signs. The position is
    // that of the pivot, so its share of the size is added: with a centred pivot the corner (115,
    // 65) above gives (165, -90).
    rect.anchoredPosition = {corner.x + uiSize.x * rect.pivot.x, -corner.y - uiSize.y * (1 - rect.pivot.y)};
}

}  // namespace LocalApplication
