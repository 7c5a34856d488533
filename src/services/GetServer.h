// Asks a time server for the date, and keeps the outcome of the last request. With no server set, the
// device's clock answers in its place.
#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/scene/Routine.h"

class GetServer {
public:
    NAMED_MEMBER_ENUM(Error, None, Failed, TimeOut);

    struct Result {
        std::string raw;
        bool err = false;
        Error errCode = Error::None;
    };

    // The limit is in real seconds. A lost network counts as a time-out.
    Routine Request(std::string url, float timeOutLimit);

    Result Get_Result() const { return last.value_or(Result{}); }
    // The earliest date for a reply that is no date.
    DateTime Convert_DateTimeFormat() const;
    bool IsError() const { return !last || last->err; }
    bool IsTimeOut() const { return Get_Result().errCode == Error::TimeOut; }

private:
    std::optional<Result> last;
};
