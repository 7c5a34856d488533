// The master of a scene's world: the garden, the house, and who is in them.
#pragma once

#include "data/Scenes.h"
#include "platform/scene/Component.h"

class GameMaster;

class ObjectMaster : public Component {
public:
    static void Describe(Description<ObjectMaster>& d);

    void changeScene(Scenes scene);
    bool OnSave();

    // The game master's way in.
    void Object_AwakeLoop() { Object_Awake(); }
    void Object_StartLoop() { Object_Start(); }
    void Object_UpdateLoop() { Object_Update(); }
    void Object_FixedUpdateLoop() { Object_FixedUpdate(); }
    void Object_OnDisableLoop() { Object_OnDisable(); }
    void Object_OnPouseLoop() { Object_OnPouse(); }
    void Object_OnResumeLoop() { Object_OnResume(); }
    void Object_ApplicationQuitLoop() { Object_ApplicationQuit(); }

    Ref<::GameMaster> GameMaster;

protected:
    virtual void Object_Awake() {}
    virtual void Object_Start() {}
    // Neither update runs while the objects are frozen.
    virtual void Object_Update() {}
    virtual void Object_FixedUpdate() {}
    virtual void Object_OnDisable() {}
    virtual void Object_OnPouse() {}
    virtual void Object_OnResume() {}
    virtual void Object_ApplicationQuit() {}
};
