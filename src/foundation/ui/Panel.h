// A dark sheet over the whole screen, for widgets that are built in code.
#pragma once

#include "foundation/scene/AnyObject.h"
#include "platform/ui/Image.h"

namespace LocalApplication {

struct Panel {
    // Nothing when the template is missing.
    static std::optional<Panel> Create(AnyObject parent = {});

    void SetColor(Color color) const { image->color = color; }
    void ClearColor() const { SetColor(Color::Clear()); }
    // For a click on the sheet itself.
    void SetAction(Action action) const;
    void WillDestroyOnClick() const;

    Ref<SceneObject> root;
    // The default parent of new widgets while the panel lasts. Destroying it destroys the panel.
    Ref<SceneObject> safeArea;
    Ref<Image> image;
};

}  // namespace LocalApplication
