/*
 * Gathers a claim from the form, checks it and files it with the support server. The form sits
 * inside the shop, which shows and hides it and holds the busy state. SendApplication reads the
 * fields once into a ClaimEntries, and the routine works from that copy, so that what was checked
 * is what is sent. The claim enters the record only when the server has given it a uid above zero.
 */
#include "services/support/ApplicationPanel.h"

#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/behaviours/DropDownList.h"
#include "foundation/log/GameLog.h"
#include "foundation/util/Version.h"
#include "platform/core/Numbers.h"
#include "platform/device/Clock.h"
#include "platform/device/Dice.h"
#include "platform/scene/Description.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "scenes/audio/Sound.h"
#include "screens/common/ConfilmPanel.h"
#include "services/purchases/IAPPanel.h"
#include "services/support/CompensationServer.h"
#include "services/support/SupportUtil.h"

using Lang::TextDB;

namespace {

// Matches no index, so that CloseAllDropDownList spares no list.
constexpr int NoDropDown = -1;

// Both ends are included: 1 and 12 give twelve entries. The list is empty when first lies above
// last.
std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

std::string PackName(int clover) {
    return Text(TextDB::ApplicationPanel_PackName__2, Text(TextDB::Clover), clover);
}

// Finds the pack by the very text the list shows, so both must go on using PackName. The dashes of
// an untouched list match no pack and give NoPack.
int PackNamed(const std::string& name) {
    for (const auto& [product, clover] : Define::PayStrDict)
        if (name == PackName(clover)) return clover;
    return ClaimEntries::NoPack;
}

// Year, month and day must hold values, as they are dereferenced unchecked; call it only after
// FirstFault has found nothing. The date has no leading zeros: 2017, 3 and 5 give 2017.3.5.
Support::Claim ClaimOf(const ClaimEntries& entries) {
    return {.appversion = LocalApplication::Util::VersionFloatToString(Define::VERSION()),
            .support_id = SupportUtil::OwnCode(),
            .receipt_id = entries.recceptId,
            .item = entries.itemID,
            .buy_date = fmt::format("{}.{}.{}", *entries.year, *entries.month, *entries.day),
            .reason = entries.reason,
            .mail = entries.address,
            .OS = "Android"};
}

}  // namespace

void ApplicationPanel::Describe(Description<ApplicationPanel>& d) {
    d.Field("txt_SupportId", &ApplicationPanel::txt_SupportId);
    d.Field("ipt_address", &ApplicationPanel::ipt_address);
    d.Field("ipt_RecceptId", &ApplicationPanel::ipt_RecceptId);
    d.Field("ipt_Comment", &ApplicationPanel::ipt_Comment);
    d.Field("DDList", &ApplicationPanel::DDList);
    d.Operation("OpenApplicationPanel", &ApplicationPanel::OpenApplicationPanel);
    d.Operation("SendApplication", &ApplicationPanel::SendApplication);
    d.Operation("CloseApplicationPanel", &ApplicationPanel::CloseApplicationPanel);
    d.Operation("CloseAllDropDownList", &ApplicationPanel::CloseAllDropDownList);
}

IAPPanel& ApplicationPanel::iapPanel() const {
    return Object().GetInParents<IAPPanel>();
}

void ApplicationPanel::OpenApplicationPanel() {
    iapPanel().ShowApplicationPanel();
    txt_SupportId->text = SupportUtil::OwnCode();
    ipt_address->placeholder = Text(TextDB::ApplicationPanel_AddressPanel_Placeholder);
    ipt_RecceptId->placeholder = Text(TextDB::ApplicationPanel_RecceptID_Android);
    ipt_Comment->placeholder = Text(TextDB::ApplicationPanel_CommentPanel_Placeholder);
    // Receipt and comment start empty each time, while an address typed earlier is left in place.
    ipt_RecceptId->text.clear();
    ipt_Comment->text.clear();
    FillDropDowns();
    // Has to follow the clearing and filling above, which would wipe the test entries.
    if (Define::DEBUG_SERVER) FillInForTesting();
}

void ApplicationPanel::FillDropDowns() {
    const auto fill = [this](int id, std::vector<std::string> values, const std::string& shown) {
        DDList[id]->SetValList(std::move(values));
        DDList[id]->ResetValue(shown);
    };
    std::vector<std::string> packs{"-----"};
    for (const auto& [product, clover] : Define::PayStrDict) packs.push_back(PackName(clover));
    for (int id = Item_0; id <= Item_3; ++id) fill(id, packs, packs.front());

    const int thisYear = SuperGameMaster::Get_LoadDeviceTime().Split().year;
    // The three date lists start at a text of their own instead of a number, so the player has to
    // pick each part.
    fill(Year, Numbers(Define::ReleaseDate.Split().year, thisYear), Text(TextDB::Year));
    fill(Month, Numbers(1, 12), Text(TextDB::Month));
    fill(Day, Numbers(1, 31), Text(TextDB::Day));
}

void ApplicationPanel::FillInForTesting() {
    ipt_RecceptId->text = fmt::format("GPA.0000-0000-0000-{}", Dice::Get().Range(0, 100'000));
    ipt_address->text = Define::Mail_TestAddress();
    DDList[Year]->ResetValue("2017");
    DDList[Month]->ResetValue("11");
    DDList[Day]->ResetValue("24");
    ipt_Comment->text = "デバッグ";
}

void ApplicationPanel::CloseApplicationPanel() {
    CloseAllDropDownList(NoDropDown);
    iapPanel().CloseApplicationPanel();
}

// Closes the open lists except the one with this id, so that a list being opened can shut the
// others.
void ApplicationPanel::CloseAllDropDownList(int id) {
    for (int other = 0; other < std::ssize(DDList); ++other)
        if (other != id && DDList[other]->scrollView->ActiveSelf()) DDList[other]->CloseDropDown("");
}

ClaimEntries ApplicationPanel::Entries() const {
    ClaimEntries entries{.address = ipt_address->text,
                         .recceptId = ipt_RecceptId->text,
                         .year = ParseInt(DDList[Year]->GetText()),
                         .month = ParseInt(DDList[Month]->GetText()),
                         .day = ParseInt(DDList[Day]->GetText()),
                         .reason = ipt_Comment->text};
    // The list's id is also the index into itemID, so Item_0 to Item_3 must stay in step with that
    // array.
    for (int id = Item_0; id <= Item_3; ++id) entries.itemID[id] = PackNamed(DDList[id]->GetText());
    return entries;
}

void ApplicationPanel::SendApplication() {
    CloseAllDropDownList(NoDropDown);
    const ClaimEntries entries = Entries();
    // The entries are checked only if the server can be reached, so the player gets one message at
    // a time. Nothing is cleared, and the form can be corrected and sent again.
    const auto fault =
        SuperGameMaster::cServer->Reachable() ? entries.FirstFault(Clock::Get().Now()) : TextDB::NotReachable;
    if (fault) return Dialog().Tell(Text(*fault));

    // Set before the routine starts, so that no second press can file the claim twice.
    SetSending(true);
    StartRoutine(ApplicationServerProc(entries));
    PlaySound("SE_Enter");
}

void ApplicationPanel::SetSending(bool sending) {
    iapPanel().SetBusy(sending);
    UI().freezeUI(sending, sending ? UIMaster::VeilColor : Color::Clear());
}

// Takes the entries by value, because the routine outlives the local ones in SendApplication.
Routine ApplicationPanel::ApplicationServerProc(ClaimEntries entries) {
    CompensationServer& server = *SuperGameMaster::cServer;
    const Support::Claim claim = ClaimOf(entries);
    // -1 means that no claim is filed. The record holds one claim, so an older one is dropped and
    // saved, and the server told, before the new request; if that request fails, the older claim
    // stays dropped.
    if (const int pending = SuperGameMaster::GetApplicationData().uid; pending != -1) {
        SuperGameMaster::ResetApplicationData();
        SuperGameMaster::SaveData();
        co_await server.StateUpdateAccess(pending, claim.support_id);
    }

    co_await server.CompensationRequestAccess(claim);
    const int uid = server.compensation_request_uid;
    Util::pf("*** result request uid:{0}", uid);
    // Released before either message, so that failure and success both leave the form usable.
    SetSending(false);

    // Nothing is recorded, and the form stays open with its entries for another try.
    if (uid <= 0) {
        Dialog().Tell(Define::STOP_DEBUG_WINDOW
                          ? Text(TextDB::NotReachable)
                          : fmt::format("デバッグ：接続失敗\n【request_uid = {}】", uid));
        co_return;
    }
    // The uid is what ApplicationListenerPanel later asks the server about, so it is saved before
    // the player is told.
    SuperGameMaster::SetApplicationData(uid, claim.receipt_id, {claim.item.begin(), claim.item.end()});
    SuperGameMaster::SaveData();
    Dialog().TellTimed(Text(TextDB::ApplicationPanel_SendApplication_SendOK_Android), 1,
                       [this] { CloseApplicationPanel(); });
}
