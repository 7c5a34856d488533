// The client of the support server, to which claims for missing clover go. Each of its three requests leaves
// one number in a field, which the caller reads once the routine has ended: the server's answer, or a
// negative Support::State.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/net/Http.h"
#include "platform/scene/Component.h"

namespace Support {

// The server may send other numbers too, so these are plain ones.
enum State : int {
    Unidentified = -1,
    TimeOut = -2,
    Connection_Failed = -3,
    // Also what a reply that is no number reads as.
    Mismatch = 0,
    Approve = 100,
    Dis_recceptId = 200,
    Dis_itemId = 201,
    Dis_timeMiss = 202,
    Dis_address = 203,
    Dis_iOSPic = 204,
    Dis_repeat = 210,
    Dis_unreasonably = 211,
    Dis_overTerm = 280,
    Dis_spam = 290,
    Dis_access = 291,
    Disapprove = 299,
    Complete = 999,
};

struct Claim {
    std::string appversion, support_id, receipt_id;
    // The clover in each pack, or -1 for a slot left empty.
    std::array<int, 4> item{-1, -1, -1, -1};
    std::string buy_date, reason, mail, OS;
};

}  // namespace Support

class CompensationServer : public Component {
public:
    Routine CompensationRequestAccess(Support::Claim claim);
    Routine ApprovalCheckAccess(int uid, std::string support_id);
    // Says that the outcome of a claim has been delivered, or that the claim is withdrawn.
    Routine StateUpdateAccess(int uid, std::string support_id);

    // The same three, for a caller that does not wait.
    void CompensationRequest(Support::Claim claim) {
        StartRoutine(CompensationRequestAccess(std::move(claim)));
    }
    void ApprovalCheck(int uid, std::string support_id) {
        StartRoutine(ApprovalCheckAccess(uid, std::move(support_id)));
    }
    void StateUpdate(int uid, std::string support_id) {
        StartRoutine(StateUpdateAccess(uid, std::move(support_id)));
    }

    // Whether the device has the network that the chosen server takes.
    bool Reachable() const;

    void SetErrorCompensationRequestUid(int errorID) { compensation_request_uid = errorID; }
    void SetErrorApprovalCheck(int errorID) { approval_check_state = errorID; }
    void SetErrorStateUpdate(int errorID) { state_update_ok = errorID; }

    // 1 is a server on this machine, 2 the test server, and anything else the real one.
    int server_select = 3;
    // The claim's id, when it is above 0.
    int compensation_request_uid = Support::Unidentified;
    int approval_check_state = Support::Unidentified;
    // That 0 stands for a reply that was no number, such as a proxy's page, and so is not the server's word.
    bool approval_check_unreadable = false;
    int state_update_ok = Support::Unidentified;

private:
    std::string Url(const std::string& operation) const;
    // The answer stays empty when the reply is no number.
    static Routine Post(std::string url, const Http::Form& form, std::optional<int>& answer);
    static Routine CheckTimeOut(Http::Request& request, float timeout, bool& timedOut);
};
