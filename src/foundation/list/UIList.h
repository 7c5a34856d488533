// A list of any number of entries that keeps only the cells in sight:
//
//     const auto list = UIList::Create(parent);
//     list.Layout().InitVertical(3, 10000);
//     list.SetCellPrototype(button);
//     list.Content().OnUpdateItem().Subscribe([](const ListCellUpdateEvent& e) { ... });
//     list.Init();
//
// This is only a handle: the list lives as long as its objects do.
#pragma once

#include "foundation/list/ScrollController2.h"

namespace LocalApplication {

struct UIList {
    static UIList Create(AnyObject parent = {});

    UIListLayout& Layout() const { return sc->Layout; }
    UIListScroll& Scroll() const { return sc->Scroll; }
    UIListContent& Content() const { return sc->Content; }

    void SetCellPrototype(AnyObject cell) const { Content().SetCellPrototype(cell); }
    // Keeps taps on the object, by default the background, from reaching what holds the list.
    void SetEventTrigger(AnyObject object = {}) const;
    // An empty path removes the background.
    void SetBgImage(std::string_view bgImage, Color viewColor = Color::White()) const;
    void ClearBgImage() const;

    // Gives the view the root's size, and makes and fills the cells.
    void Init() const;
    void Dispose();
    void ShowInfo() const;

    Ref<SceneObject> root;
    Ref<ScrollController2> sc;
};

namespace UIListUtil {

// Three columns of 10,000 buttons, for the caller to fill as they come into sight.
UIList CreateVerticalButtonList(AnyObject parent = {});

}  // namespace UIListUtil
}  // namespace LocalApplication
