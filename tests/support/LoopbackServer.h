// A real web server on a free port of this machine. A path that was given no reply answers 404.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class LoopbackServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        // `target` is the path and query as they were sent, `path` the path decoded.
        std::string method, target, path;
        // From the query and from a posted form.
        std::map<std::string, std::string> fields;
    };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    void Reply(const std::string& path, std::string body, int status = 200);
    // Takes the request and says nothing for as long as the server lives.
    void KeepSilent(const std::string& path);

    // Such as "127.0.0.1:40123", and "https://127.0.0.1:40123" followed by the path.
    std::string Host() const;
    std::string Url(const std::string& path = {}) const;
    // The server's own new certificate, for the setting `network.trustedCertificate`.
    std::string CertificateFile() const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
