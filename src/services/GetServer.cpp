/*
 * Turns a download, or the device's clock when the URL is empty, into one Result that replaces the
 * last. Until a first request ends, IsError is true.
 */
#include "services/GetServer.h"

#include "platform/core/Journal.h"
#include "platform/device/Clock.h"
#include "services/Download.h"

Routine GetServer::Request(std::string url, float timeOutLimit) {
    Journal::Info("[GetServer] リクエスト開始:{}", url);
    Download reply;
    if (url.empty())
        reply.body = Clock::Get().Now().Format("yyyy-MM-dd HH:mm:ss.fff");
    else
        co_await reply.Fetch(url, timeOutLimit);

    Error error = Error::None;
    // Tested first, because a time-out also fills in the error text.
    if (reply.timedOut) {
        error = Error::TimeOut;
        Journal::Info("[GetServer] タイムアウト");
    } else if (!reply.error.empty()) {
        error = Error::Failed;
        Journal::Info("[GetServer] エラー: {}", reply.error);
    } else {
        Journal::Info("[GetServer] 成功: {}", reply.body);
    }
    last = Result{std::move(reply.body), error != Error::None, error};
}

DateTime GetServer::Convert_DateTimeFormat() const {
    return DateTime::Parse(Get_Result().raw).value_or(DateTime());
}
