// HTTP and HTTPS through libcurl, which is not started before the first request. Certificates are verified;
// the setting `network.trustedCertificate` names a PEM file that is trusted besides the system's own.
#pragma once

#include <cstddef>

#include "platform/net/Http.h"

class CurlHttp : public Http {
public:
    static constexpr std::size_t LargestReply = 8 << 20;

    std::unique_ptr<Request> Fetch(const std::string& url) override;
    std::unique_ptr<Request> Post(const std::string& url, const Form& form) override;
    // Only another machine takes a network; the providers' stand-ins run on this one. It opens no connection.
    bool Reachable(const std::string& url) const override;

    // Advances every transfer, and tells whether any is still under way.
    bool Advance();

protected:
    virtual bool OnNetwork() const;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Request> Start(const std::string& url, const Form* form);

    std::shared_ptr<Session> session;
};
