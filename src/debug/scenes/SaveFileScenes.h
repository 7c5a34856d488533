// The test scenes that look into the save file. They never write it.
#pragma once

#include <optional>

#include "data/save/SaveDataFormat.h"
#include "debug/scenes/BaseScene.h"

class InputField;

class SaveFileScene : public LocalApplication::BaseScene {
public:
    SaveFileScene() { isAutoOrthographicSizeEnabled = false; }

protected:
    // A missing or unreadable file leaves the record as it was.
    void Load();
    void InitSaveData();
    void TestSave() {}
    static void ShowSavePath();

    std::optional<SaveDataFormat> saveData;
};

// Shows the record as JSON.
class TestSaveData : public SaveFileScene {
private:
    void OnStart() override;
    void InitUi();
    void UpdateTextBox();

    Ref<InputField> inputField;
};

// Shows the record's support code, and decodes one that is typed in.
class TestLocalVorozCode : public SaveFileScene {
private:
    void OnStart() override;
    void OnOverlay() override;
    void InitUi();
    void Convert();

    Ref<InputField> inputField, inputField2;
};
