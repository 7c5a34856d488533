/*
 * Turns the server's answer about a filed claim into clover or a refusal. CheckApplication asks,
 * waits for a free dialog and makes sure that the claim is still the same one; an undecided answer
 * leaves it for a later check, and any other goes to Settle. The clover and the claim's removal
 * share one save, and the server hears of it only afterwards.
 */
#include "services/support/ApplicationListenerPanel.h"

#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "data/master/Text.h"
#include "foundation/log/GameLog.h"
#include "screens/common/ConfilmPanel.h"
#include "services/support/CompensationServer.h"
#include "services/support/SupportUtil.h"

using namespace Support;
using enum Lang::TextDB;

namespace {

// The debug program's words for an answer that decides nothing; null for a decision.
const char* Undecided(int answer) {
    switch (answer) {
        case Unidentified: return "デバッグ：申請は未承認です";
        case TimeOut: return "デバッグ：接続がタイムアウトしました";
        case Connection_Failed: return "デバッグ：接続に失敗しました";
        default: return nullptr;
    }
}

// An answer unknown both here and to Undecided still counts as a decision: the claim is dropped
// and the player sees the number.
std::string Refusal(int answer) {
    switch (answer) {
        case Dis_recceptId:
        case Dis_iOSPic: return Text(ApplicationListenerPanel_CheckApplication_Dis_recceptId);
        case Dis_itemId: return Text(ApplicationListenerPanel_CheckApplication_Dis_itemId);
        case Dis_timeMiss: return Text(ApplicationListenerPanel_CheckApplication_Dis_timeMiss);
        case Dis_address: return Text(ApplicationListenerPanel_CheckApplication_Dis_address);
        case Dis_repeat: return Text(ApplicationListenerPanel_CheckApplication_Dis_repeat);
        case Dis_unreasonably: return Text(ApplicationListenerPanel_CheckApplication_Dis_unreasonably);
        case Dis_overTerm: return Text(ApplicationListenerPanel_CheckApplication_Dis_overTerm);
        default: return Text(ApplicationListenerPanel_CheckApplication_Default__1, answer);
    }
}

std::string PayClaim() {
    int total = 0;
    // Each entry is clamped before it is added, so a negative one cannot lower the total: 100, -1
    // and 50 give 150.
    for (const int clover : SuperGameMaster::GetApplicationItemId())
        total = SaturatingAdd(total, std::clamp(clover, 0, Define::CloverMax));
    SuperGameMaster::getCloverPoint(total);
    return Text(ApplicationListenerPanel_CheckApplication_Approve__1, total);
}

}  // namespace

void ApplicationListenerPanel::Active_ApplicationListener() {
    SetActive(true);
    Journal::Info("[ApplicationListenerPanel] ApplicationListenerPanel が有効です");
}

Routine ApplicationListenerPanel::CheckApplication() {
    CompensationServer& server = *SuperGameMaster::cServer;
    const int uid = SuperGameMaster::GetApplicationData().uid;
    const std::string code = SupportUtil::OwnCode();
    Util::p("***** 承認チェック");
    co_await server.ApprovalCheckAccess(uid, code);
    // Read before the waits below, since the answer lies in fields of the shared server object. An
    // unreadable one counts as a failed connection, which keeps the claim.
    const int answer = server.approval_check_unreadable ? Connection_Failed : server.approval_check_state;

    // The player may be reading something else, and may even file another claim meanwhile.
    while (Dialog().IsOpen()) co_await NextFrame();
    // An answer about the old claim must not pay or drop a newer one.
    if (SuperGameMaster::GetApplicationData().uid != uid) co_return;

    if (const char* debugText = Undecided(answer)) {
        if (!Define::STOP_DEBUG_WINDOW) Dialog().Tell(debugText);
    } else if (Settle(answer) && answer != Complete) {
        // If the save failed the server is not told, so the claim still in the file can be checked
        // again.
        co_await server.StateUpdateAccess(uid, code);
    }
}

bool ApplicationListenerPanel::Settle(int answer) {
    // Must come before the reset, because PayClaim reads the packs from the claim.
    const std::string message = answer == Approve ? PayClaim() : Refusal(answer);
    SuperGameMaster::ResetApplicationData();
    const bool saved = SuperGameMaster::SaveData();
    Dialog().TellTimed(message, Define::PayConfilmWaitTimer);
    return saved;
}
