// The game master's services on the record's amounts, counters, mail and claims.
#include <algorithm>

#include "data/Saturating.h"
#include "data/SuperGameMaster.h"
#include "data/master/Define.h"
#include "platform/core/Journal.h"

namespace {

// Both values go into a claim's itemId, where SetApplicationData reads them back: a claim marked
// -1 holds its place until it is reset, one marked -2 gives way to the next.
constexpr int SentClaim = -1;
constexpr int ReplaceableClaim = -2;

// Adds first and cuts back afterwards, so the sum itself must not wrap round. With 990 tickets and
// a limit of 999, adding 20 gives 1010, which is cut to 999 and logged; landing exactly on 999
// logs nothing.
void AddUpTo(int& stock, int amount, int most, std::string_view what) {
    stock = SaturatingAdd(stock, amount);
    if (stock <= most) return;
    stock = most;
    Journal::Info("[SuperGameMaster] {}の数が上限に達しました：stock = {}", what, stock);
}

// Null for the kinds of flag that are lookups.
int* Counter(Flag::Type flagType) {
    std::vector<int>& counters = SuperGameMaster::saveData->gameFlags;
    const auto index = static_cast<std::size_t>(flagType);
    // The lookups have negative numbers, which the cast turns into huge ones, so this one
    // comparison rejects them together with counters past the end of the list.
    return index < counters.size() ? &counters[index] : nullptr;
}

std::vector<GoalListFormat>& GoalsFor(int goalNodeId) {
    SaveDataFormat& record = *SuperGameMaster::saveData;
    return Define::IsPackageContent(goalNodeId) ? record.pkg_GoalList : record.goalList;
}

// Null when the goal has no entry yet. The pointer leads into the vector, so an append to the same
// list can leave it dangling.
GoalListFormat* FindGoal(int goalNodeId) {
    std::vector<GoalListFormat>& goals = GoalsFor(goalNodeId);
    const auto goal = std::ranges::find(goals, goalNodeId, &GoalListFormat::id);
    return goal == goals.end() ? nullptr : &*goal;
}

}  // namespace

void SuperGameMaster::getCloverPoint(int num) {
    saveData->CloverPoint = SaturatingAdd(saveData->CloverPoint, num);
    // The counter sums up gains and leaves spending out: 30 gained and 10 spent move the balance
    // by 20 but CLOVER_NUM by 30.
    if (num > 0) set_FlagAdd(Flag::Type::CLOVER_NUM, num);
}

void SuperGameMaster::GetTicket(int getTicket) {
    AddUpTo(saveData->ticket, getTicket, Define::TicketMax, "チケット");
}

void SuperGameMaster::GetCoupon(int getCoupon) {
    AddUpTo(saveData->coupon, getCoupon, Define::CouponMax, "引換券");
}

void SuperGameMaster::GetRequestCount(int getRequestCount) {
    AddUpTo(saveData->requestCount, getRequestCount, Define::REQUEST_TICKET_MAX, "リクエスト券");
}

void SuperGameMaster::SetFrogState(std::string name, int achieveId) {
    saveData->frogName = std::move(name);
    saveData->frogAchieveId = achieveId;
}

void SuperGameMaster::SetStandby(bool flag) {
    saveData->standby = flag;
    // Extends a wait with less than 300 seconds left and leaves a longer one alone. At a GameTimer
    // of 1000, a standbyWait of 1200 becomes 1300, while 1400 stays.
    if (flag && static_cast<float>(saveData->standbyWait) - GameTimer < Define::FROG_STANDBY_WAIT_MIN)
        saveData->standbyWait = static_cast<int>(GameTimer) + Define::FROG_STANDBY_WAIT_MIN;
}

int SuperGameMaster::get_Flag(Flag::Type flagType, int pkg, int val) {
    switch (flagType) {
        case Flag::Type::GOAL_ID: return pkg == -1 ? 0 : GetCount_GoalList(val);
        case Flag::Type::PKG_COLLECT: return pkg == -1 ? 0 : Count_CollectionFlag(pkg);
        case Flag::Type::PKG_SPECIALTY: return val == -1 ? 0 : Count_SpecialtyFlag(pkg);
        default: break;
    }
    const int* counter = Counter(flagType);
    return counter ? *counter : 0;
}

void SuperGameMaster::set_Flag(Flag::Type flagType, int value) {
    int* counter = Counter(flagType);
    // The flags that get_Flag works out from other data have no slot here, so setting one has no
    // effect.
    if (!counter) return;
    *counter = value;
    if (!Define::SHORT_DEBUGLOG) Journal::Info("[SuperGameMaster] フラグ値を更新： {} = {}", flagType, value);
}

void SuperGameMaster::set_FlagAdd(Flag::Type flagType, int addValue) {
    set_Flag(flagType, SaturatingAdd(get_Flag(flagType), addValue));
}

void SuperGameMaster::AddCount_GoalList(int goalNodeId) {
    if (GoalListFormat* goal = FindGoal(goalNodeId))
        goal->cnt = SaturatingAdd(goal->cnt, 1);
    else
        GoalsFor(goalNodeId).push_back({goalNodeId, 1});
}

int SuperGameMaster::GetCount_GoalList(int goalNodeId) {
    const GoalListFormat* goal = FindGoal(goalNodeId);
    return goal ? goal->cnt : 0;
}

void SuperGameMaster::CreateMailEvt(MailEventFormat& mailEvt) {
    mailEvt.mailId = saveData->MailList_nextId;
    mailEvt.date = Get_LoadDeviceTime();
    saveData->MailList_nextId = SaturatingAdd(saveData->MailList_nextId, 1);

    std::vector<MailEventFormat>& mails = saveData->MailList;
    mails.push_back(mailEvt);
    // New mails go to the back, so the front holds the oldest. The 101st mail pushes out just one,
    // which is enough while the list grows by one at a time.
    if (std::ssize(mails) > Define::MAIL_MAX) {
        mails.erase(mails.begin());
        Journal::Info("[MailScrollView] 昔のメールを削除しました");
    }
    Journal::Info("[MailScrollView] メール追加（{}） ID:{} next:{}", mails.size(), mails.back().mailId,
                  saveData->MailList_nextId);
}

bool SuperGameMaster::SetApplicationData(int uid, std::string recceptId, std::vector<int> itemIds,
                                         bool iOS_windowFlag) {
    PayDataFormat& claim = saveData->applicationData;
    // A negative uid counts as no pending claim. The refusal comes before any change, so the
    // stored claim and its item ids stay as they were.
    if (claim.uid >= 0 && claim.itemId != ReplaceableClaim) return false;
    claim = {uid, std::move(recceptId), iOS_windowFlag ? ReplaceableClaim : SentClaim};
    saveData->applicationItemId = std::move(itemIds);
    return true;
}

void SuperGameMaster::ResetApplicationData() {
    saveData->applicationData = {};
    // The item ids lie beside the claim, not in it, and would outlive it if they were not cleared
    // here.
    saveData->applicationItemId.clear();
}

bool SuperGameMaster::CheckApplicationListenerActive() {
    return saveData->applicationData.uid != -1 && LastTime_SpanSec() >= Define::CallApplicationTime;
}

void SuperGameMaster::IAPCallBackCntReset() {
    saveData->iapCallBackCnt = Define::IAPListenerCount;
}

void SuperGameMaster::IAPCallBackCntUse() {
    saveData->iapCallBackCnt = SaturatingAdd(saveData->iapCallBackCnt, -1);
}

bool SuperGameMaster::GetFirstFlag(Tutorial::Flag flagIndex) {
    const auto index = static_cast<std::size_t>(flagIndex);
    // The null test comes first because the rest reads through saveData. Flag::NONE, being -1,
    // turns into a huge index and reads as false.
    return saveData && index < saveData->firstFlag.size() && saveData->firstFlag[index];
}

void SuperGameMaster::SetFirstFlag(Tutorial::Flag flagIndex) {
    const auto index = static_cast<std::size_t>(flagIndex);
    if (saveData && index < saveData->firstFlag.size()) saveData->firstFlag[index] = true;
}
