// HTTP requests that run beside the main loop and are polled from it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Facility.h"

class Http : public Facility<Http> {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    // Destroying a request abandons it.
    class Request {
    public:
        virtual ~Request() = default;

        // Advances the transfer; true once it has ended, well or badly.
        virtual bool Poll() = 0;
        // Empty unless the connection failed, the status was an error or the reply too large.
        virtual const std::string& Error() const = 0;
        // 0 while no reply has come.
        virtual int Status() const = 0;
        virtual const std::string& Body() const = 0;
    };

    virtual std::unique_ptr<Request> Fetch(const std::string& url) = 0;
    virtual std::unique_ptr<Request> Post(const std::string& url, const Form& form) = 0;
    // Whether the device has the network that the address takes. Without one, that which the store and the
    // other providers' services take.
    virtual bool Reachable(const std::string& url) const = 0;

    // Percent-encodes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
};
