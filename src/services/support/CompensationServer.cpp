/*
 * Posts claims, approval checks and state updates to the support server and reduces each outcome
 * to one number. The three request routines build a form and wait for Post, which fills in an
 * optional: the parsed reply, TimeOut or Connection_Failed, or nothing when the reply is no
 * number. The caller's field is written only after that wait, so it keeps its old value while a
 * request is under way.
 */
#include "services/support/CompensationServer.h"

#include "data/master/Define.h"
#include "foundation/log/GameLog.h"
#include "foundation/util/NetworkUtil.h"
#include "platform/core/Numbers.h"

Routine CompensationServer::CompensationRequestAccess(Support::Claim claim) {
    const Http::Form form{{"appversion", claim.appversion},
                          {"support_id", claim.support_id},
                          {"receipt_id", claim.receipt_id},
                          {"item_1", std::to_string(claim.item[0])},
                          {"item_2", std::to_string(claim.item[1])},
                          {"item_3", std::to_string(claim.item[2])},
                          {"item_4", std::to_string(claim.item[3])},
                          {"buy_date", claim.buy_date},
                          {"reason", claim.reason},
                          {"mail", claim.mail},
                          {"OS", claim.OS}};
    std::optional<int> answer;
    Routine post = Post(Url("compensation_request"), form, answer);
    co_await post;
    compensation_request_uid = answer.value_or(Support::Mismatch);
}

Routine CompensationServer::ApprovalCheckAccess(int uid, std::string support_id) {
    const std::string url = Url("approval_check");
    const Http::Form form{{"uid", std::to_string(uid)}, {"support_id", support_id}};
    Util::pf("url:{0}", url);
    Util::pf("uid:{0}", uid);
    Util::pf("support_id:{0}", support_id);
    std::optional<int> answer;
    Routine post = Post(url, form, answer);
    co_await post;
    approval_check_state = answer.value_or(Support::Mismatch);
    // Recorded apart from the state, because the server may itself answer 0, which is also what an
    // unreadable reply is turned into.
    approval_check_unreadable = !answer;
}

Routine CompensationServer::StateUpdateAccess(int uid, std::string support_id) {
    const Http::Form form{{"uid", std::to_string(uid)}, {"support_id", support_id}};
    std::optional<int> answer;
    Routine post = Post(Url("state_update"), form, answer);
    co_await post;
    state_update_ok = answer.value_or(Support::Mismatch);
}

std::string CompensationServer::Url(const std::string& operation) const {
    // With server_select at 3, "approval_check" gives the path /sqlp/approval_check1_0_7.php; with
    // 1 it gives /approval_check.php.
    switch (server_select) {
        case 1: return Define::AddressOn("hosts.supportLocal", "/" + operation + ".php");
        case 2: return Define::AddressOn("hosts.supportTest", "/test/" + operation + "1_0_7.php");
        default: return Define::AddressOn("hosts.support", "/sqlp/" + operation + "1_0_7.php");
    }
}

bool CompensationServer::Reachable() const {
    return NetworkUtil::IsNetworkConnected(Url(""));
}

// The form and the answer are references into the caller's coroutine frame, so the caller must
// wait for this routine to end before it leaves. The url is a copy, because callers pass a
// temporary.
Routine CompensationServer::Post(std::string url, const Http::Form& form, std::optional<int>& answer) {
    // A claim holds the player's e-mail address, so it never travels in the clear.
    std::string error = "no https host is set for support";
    // For any other scheme no request is made, and the preset error ends as Connection_Failed.
    if (url.starts_with("https://")) {
        const auto request = Http::Get().Post(url, form);
        bool timedOut = false;
        co_await CheckTimeOut(*request, Define::SERVER_TIMEOUT_SEC, timedOut);
        error = request->Error();
        answer = timedOut ? Support::TimeOut : ParseInt(request->Body());
    }
    // An error outranks what was read from the body, even if that was a number.
    if (error.empty()) co_return;
    Journal::Info("HttpPost NG: {}", error);
    answer = Support::Connection_Failed;
}

// It goes by frame time, so that a pause does not use the time up.
Routine CompensationServer::CheckTimeOut(Http::Request& request, float timeout, bool& timedOut) {
    const double start = Time::Elapsed();
    while (!request.Poll()) {
        // The request is polled before the clock is read, so a reply that has arrived counts even
        // when the last frame overran the limit.
        timedOut = Time::Elapsed() - start >= timeout;
        if (timedOut) {
            Journal::Info("TimeOut");
            break;
        }
        co_await NextFrame();
    }
    co_await NextFrame();
}
