// The paths of the default templates, from which interfaces are built in code.
#pragma once

#include <array>
#include <string_view>

namespace TemplateId {

// Each value is an asset path with forward slashes and no extension, the form that Template::Find
// gets through ResourceManager::GetTemplate. Nothing checks it at compile time, so renaming or
// moving a template means changing its string here too.
inline constexpr std::string_view BlackPanel = "prefabs/ui/BlackPanel";
inline constexpr std::string_view DefaultButton = "prefabs/ui/DefaultButton";
inline constexpr std::string_view DefaultDecoratedSlider = "prefabs/ui/DefaultDecoratedSlider";
inline constexpr std::string_view DefaultEmptyUi = "prefabs/ui/DefaultEmptyUi";
inline constexpr std::string_view DefaultGridLayoutGroup = "prefabs/ui/DefaultGridLayoutGroup";
inline constexpr std::string_view DefaultHorizontalLayoutGroup = "prefabs/ui/DefaultHorizontalLayoutGroup";
inline constexpr std::string_view DefaultImage = "prefabs/ui/DefaultImage";
inline constexpr std::string_view DefaultInputField = "prefabs/ui/DefaultInputField";
inline constexpr std::string_view DefaultRawImage = "prefabs/ui/DefaultRawImage";
inline constexpr std::string_view DefaultScrollView = "prefabs/ui/DefaultScrollView";
inline constexpr std::string_view DefaultScrollView2 = "prefabs/ui/DefaultScrollView2";
inline constexpr std::string_view DefaultSlider = "prefabs/ui/DefaultSlider";
inline constexpr std::string_view DefaultSliderOld = "prefabs/ui/DefaultSliderOld";
// This and the next one lie directly under prefabs, unlike their neighbours in prefabs/ui, so the
// folder can't be derived from the constant's name.
inline constexpr std::string_view DefaultSprite = "prefabs/DefaultSprite";
inline constexpr std::string_view DefaultSpriteRenderer = "prefabs/DefaultSpriteRenderer";
inline constexpr std::string_view DefaultText = "prefabs/ui/DefaultText";
inline constexpr std::string_view DefaultMeshText = "prefabs/ui/DefaultMeshText";
inline constexpr std::string_view DefaultVerticalLayoutGroup = "prefabs/ui/DefaultVerticalLayoutGroup";
inline constexpr std::string_view EmptyUi = "prefabs/ui/EmptyUi";
// TagName has constants with this name and the two below it, but there the text is the bare name.
// Here it is a path, so the two namespaces can't stand in for each other.
inline constexpr std::string_view LocalWorldCanvas = "prefabs/LocalWorldCanvas";
inline constexpr std::string_view MainCamera = "prefabs/MainCamera";
inline constexpr std::string_view MainCanvas = "prefabs/MainCanvas";

// Lists the constants above in the order of their declaration, from all[0], BlackPanel, to
// all[21], MainCanvas. A new path has to be entered both above and here: the size is deduced from
// the list, so one left out goes unnoticed by the compiler.
inline constexpr std::array all{BlackPanel,        DefaultButton,          DefaultDecoratedSlider,
                                DefaultEmptyUi,    DefaultGridLayoutGroup, DefaultHorizontalLayoutGroup,
                                DefaultImage,      DefaultInputField,      DefaultRawImage,
                                DefaultScrollView, DefaultScrollView2,     DefaultSlider,
                                DefaultSliderOld,  DefaultSprite,          DefaultSpriteRenderer,
                                DefaultText,       DefaultMeshText,        DefaultVerticalLayoutGroup,
                                EmptyUi,           LocalWorldCanvas,       MainCamera,
                                MainCanvas};

}  // namespace TemplateId
