/*
 * Type and next move setId, the postcard in the title, while the drop-down can name another by its
 * id. PushCreate composes the picture from the id, charaId and rndfix, shows it and keeps it in
 * createImg. PushSave stores that kept picture, so a choice made since the last PushCreate does
 * not reach the album until PushCreate runs again.
 */
#include "debug/postcards/TestCreatePictPanel.h"

#include "debug/DebugText.h"
#include "foundation/behaviours/DropDownList.h"
#include "foundation/util/Numbers.h"
#include "pictures/PictureCreator.h"
#include "platform/assets/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/device/Clock.h"
#include "platform/scene/Description.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "travel/Planning.h"

using Planning::Tables;

namespace {

constexpr Color ChosenTint{1, 0.7f, 0.7f};

// Adds pages until the album has a free place. The page limit is tested before each addition, so
// false means that the album is full and may not grow; pages added by earlier rounds stay.
bool MakeRoomInAlbum() {
    while (SuperGameMaster::GetPictureListCount(true) >= SuperGameMaster::Get_AlbumMax()) {
        if (Define::ALBUM_PAGE_DEFAULT + SuperGameMaster::Get_AddAlbumPage() >= Define::ALBUM_PAGE_MAX)
            return false;
        SuperGameMaster::Set_AddAlbumPage(Define::ALBUM_ADD_PAGE_NUM);
    }
    return true;
}

}  // namespace

void TestCreatePictPanel::Describe(Description<TestCreatePictPanel>& d) {
    d.Field("PosTestPanel", &TestCreatePictPanel::PosTestPanel);
    d.Field("TextureImages", &TestCreatePictPanel::TextureImages);
    d.Field("TitleText", &TestCreatePictPanel::TitleText);
    d.Field("RandomButtonText", &TestCreatePictPanel::RandomButtonText);
    d.Field("DDList", &TestCreatePictPanel::DDList);
    d.Operation("OpenPanel", &TestCreatePictPanel::OpenPanel);
    d.Operation("ClosePanel", &TestCreatePictPanel::ClosePanel);
    d.Operation("PushCreate", &TestCreatePictPanel::PushCreate);
    d.Operation("Push_Chara", &TestCreatePictPanel::Push_Chara);
    d.Operation("Push_Rnd", &TestCreatePictPanel::Push_Rnd);
    d.Operation("Push_Type", &TestCreatePictPanel::Push_Type);
    d.Operation("Push_Next", &TestCreatePictPanel::Push_Next);
    d.Operation("PushSave", &TestCreatePictPanel::PushSave);
    d.Operation("SaveImg100", &TestCreatePictPanel::SaveImg100);
    d.Operation("PushPosTest", &TestCreatePictPanel::PushPosTest);
}

void TestCreatePictPanel::OpenPanel() {
    Show([this] { ClosePanel(); });
    setType = Picture::Type::Normal;
    // No row of the table: Push_Chara starts from this value and comes back to it after the last
    // companion.
    charaId = -1;
    before_setId = setId = Tables().get_PictureDB(0).id;
    rndfix = false;
    RandomButtonText->text = "Rnd";

    // The first entry is no number, so choosing it hands the choice back to setId.
    std::vector<std::string> options{"(selectID)"};
    for (const PictureDataFormat& row : Tables().PictureDB.data) options.push_back(std::to_string(row.id));
    DDList->SetValList(std::move(options));
    DDList->ResetValue("");
    DDList->Object().Get<Image>().color = Color::White();
    ResetTitleText();
}

void TestCreatePictPanel::ClosePanel() {
    DDList->CloseDropDown("");
    Hide();
}

void TestCreatePictPanel::ResetTitleText() {
    TitleText->text = fmt::format("{}：{}\n(chara：[{}] {} )", setType, setId, charaId,
                                  DebugText::NameIn(Tables().PCharaDB, charaId));
}

void TestCreatePictPanel::PushCreate() {
    const std::optional<int> chosen = ParseInt(DDList->GetText());
    DDList->Object().Get<Image>().color = chosen ? ChosenTint : Color::White();

    const int id = chosen.value_or(setId);
    createImg = PictureCreator::PictureCreate(id, charaId, rndfix);
    // The exchange stores the new id and returns the previous one. Going from postcard 5 to 7
    // unloads what is no longer used; composing 7 again does not.
    if (std::exchange(before_setId, id) != id) Assets::Get().UnloadUnused();
    TextureImages->sprite = Sprite::Of(*createImg);
    TextureImages->SetActive(true);
}

// With six rows the value runs -1, 0, 1, 2, 3, 4 and then -1 again, as 5 is the last row.
void TestCreatePictPanel::Push_Chara() {
    // The table's last row is the frog's.
    if (++charaId >= Tables().count_PictureCharaDB() - 1) charaId = -1;
    ResetTitleText();
}

void TestCreatePictPanel::Push_Rnd() {
    rndfix = !rndfix;
    RandomButtonText->text = rndfix ? "Fix" : "Rnd";
}

void TestCreatePictPanel::Push_Type() {
    setType = Picture::Type{LocalApplication::Util::Incr(static_cast<int>(setType),
                                                         static_cast<int>(Picture::Type::_TypeMax) - 1)};
    Select(Tables().search_PictureDBIndex_forSetType(setType));
}

void TestCreatePictPanel::Push_Next() {
    const auto& table = Tables().PictureDB;
    // Starts behind the current row, so repeated presses walk through the rows of one type. With
    // types A, B, A and setId in row 0, the next is row 2; after that the loop finds nothing and
    // the search by type decides.
    for (int index = table.IndexOf(setId) + 1; index < table.Count(); ++index)
        if (table.data[index].type == setType) return Select(index);
    Select(Tables().search_PictureDBIndex_forSetType(setType));
}

void TestCreatePictPanel::Select(int rowIndex) {
    // A negative index means that no row was found. The id then stays as it was, but the title is
    // still written anew, since the type may have changed.
    if (rowIndex >= 0) setId = Tables().get_PictureDB(rowIndex).id;
    ResetTitleText();
}

void TestCreatePictPanel::PushSave() {
    // The order matters: without a picture no pages are added, and the file is written only after
    // the album has taken the picture.
    if (createImg && MakeRoomInAlbum() &&
        SuperGameMaster::SavePictureList(true, *createImg, Clock::Get().Now()))
        SuperGameMaster::SaveData();
}

void TestCreatePictPanel::SaveImg100() {
    // Stores the same picture up to 100 times, writing the save after each. Once the album can
    // grow no further, the remaining rounds change nothing.
    for (int i = 0; i < 100; ++i) PushSave();
}

void TestCreatePictPanel::PushPosTest() {
    PosTestPanel->SetActive(!PosTestPanel->ActiveSelf());
}
