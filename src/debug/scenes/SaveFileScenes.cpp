/*
 * Both scenes hold an optional record, which stays empty until Load has read the file once.
 * TestSaveData turns it into JSON text, and has to refresh its text box after each change.
 * TestLocalVorozCode draws from the record in every frame, so it needs no such refresh.
 */
#include "debug/scenes/SaveFileScenes.h"

#include <nlohmann/json.hpp>

#include "data/save/RecordCodec.h"
#include "data/save/SaveFiles.h"
#include "debug/scenes/ButtonColumn.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/ui/TextUtil.h"
#include "platform/ui/InputField.h"
#include "services/support/SupportUtil.h"

using namespace LocalApplication;
using Json = nlohmann::ordered_json;

namespace {

constexpr float ButtonSide = 80;

// Picks the form by type at compile time and calls itself for the elements of a list and the
// fields of a record. Types without a branch of their own must convert to Json by themselves.
template <class T>
Json AsJson(const T& value) {
    if constexpr (RecordCodec::List<T>) {
        // Made an array at once, or an empty list would show as null instead of [].
        Json list = Json::array();
        for (const typename T::value_type& element : value) list.push_back(AsJson(element));
        return list;
    } else if constexpr (StoredRecord<T> || std::same_as<T, SaveDataFormat>) {
        Json record;
        ForEachField(value, [&record](const RecordField& field, const auto& member) {
            // Json is the ordered kind, so the fields appear in the order in which ForEachField
            // visits them.
            record[std::string(field.name)] = AsJson(member);
        });
        return record;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.Format();
    } else if constexpr (std::same_as<T, float>) {
        // By way of its shortest spelling, or 1.89 would show as 1.8899999856948853.
        return Json::parse(fmt::format("{}", value), nullptr, false);
    } else {
        return value;
    }
}

InputField& CreateField(Vec2 size, Vec2 position, Anchor origin = Anchor::MiddleCenter) {
    InputField& field = InputFieldUtil::Create();
    field.size = 20;
    RectTransformExtensions::SetSizeRt(field, size);
    RectTransformExtensions::SetXYRt(field, position, origin);
    return field;
}

}  // namespace

void SaveFileScene::Load() {
    SaveFiles::TryRead(Define::SaveName_Binary(), SaveFiles::MostRecordBytes, [this](ByteView bytes) {
        // Filled apart from saveData and moved there last, so an Import that throws leaves the old
        // record whole. Initializing first gives a value to whatever Import does not set.
        SaveDataFormat record;
        record.initialize();
        record.Import(bytes);
        saveData = std::move(record);
    });
}

void SaveFileScene::InitSaveData() {
    // Resets a loaded record in memory, and does nothing before the first successful Load.
    if (saveData) saveData->initialize();
}

void SaveFileScene::ShowSavePath() {
    Label& path = TextUtil::CreateDefault(Define::SaveName_Binary());
    path.color = {0, 1, 0};
    path.size = 18;
    path.alignment = Anchor::MiddleRight;
    TextExtensions::SetOverflowWrapMode(path);
    RectTransformExtensions::SetXYRt(path, -12, 0, Anchor::LowerRight);
}

void TestSaveData::OnStart() {
    BaseScene::OnStart();
    // The text box has to exist before UpdateTextBox, which skips a missing one.
    InitUi();
    Load();
    UpdateTextBox();
}

void TestSaveData::InitUi() {
    ShowSavePath();
    inputField = &CreateField({500, 700}, {}, Anchor::MiddleLeft);

    // Wraps an action so that the text box is refreshed after it. The action is copied into the
    // result, because the button calls it long after this function has returned.
    const auto thenShow = [this](Action action) {
        return [this, action] {
            action();
            UpdateTextBox();
        };
    };
    const ButtonColumn buttons(ButtonSide);
    buttons.Add("Show\nLog", thenShow([this] { Log::pj(saveData); }));
    buttons.AddRow({{"Load", thenShow([this] { Load(); })},
                    {"Save", [this] { TestSave(); }},
                    {"Init\nData", thenShow([this] { InitSaveData(); })}});
    buttons.Add("End\nTutorial");
}

void TestSaveData::UpdateTextBox() {
    // Without a record the value is a default Json, which shows as null.
    if (inputField) inputField->text = Log::ToJson(saveData ? AsJson(*saveData) : Json(), 1);
}

void TestLocalVorozCode::OnStart() {
    BaseScene::OnStart();
    InitUi();
    Load();
}

void TestLocalVorozCode::InitUi() {
    ShowSavePath();
    inputField = &CreateField({400, 70}, {});
    inputField->placeholder = "xid";
    inputField2 = &CreateField({400, 50}, {0, -100});
    inputField2->placeholder = "uid";
    inputField->multiline = inputField2->multiline = false;

    const ButtonColumn buttons(ButtonSide);
    buttons.Add("Convert", [this] { Convert(); });
    buttons.AddRow(
        {{"ｻﾎﾟｰﾄID\n生成ﾃｽﾄ", [] { SupportUtil::sidToXidString(SupportUtil::GenerateSupportId()); }},
         {"デコード"}});
    const Action load = [this] { Load(); }, save = [this] { TestSave(); }, init = [this] { InitSaveData(); };
    buttons.AddRow({{"Load", load}, {"Save", save}, {"Init\nData", init}});
    buttons.Add("End\nTutorial");
}

void TestLocalVorozCode::Convert() {
    // A code that cannot be decoded replaces the earlier uid with the message, so no old result is
    // left beside the new input.
    inputField2->text = SupportUtil::xidToUid(inputField->text).value_or("!!! decode error !!!");
}

void TestLocalVorozCode::OnOverlay() {
    // Nothing is drawn until a record has been read. All three lines come from the one supportID,
    // so the two codes can be compared with it.
    if (!saveData) return;
    auto lines = BeginLines();
    lines.DrawStringf("サポートID:{0}", saveData->supportID);
    lines.DrawStringf("uid:{0}", SupportUtil::sidToUidString(saveData->supportID));
    lines.DrawStringf("xid:{0}", SupportUtil::sidToXidString(saveData->supportID));
}
