/*
 * Runs requests side by side on one libcurl multi handle without blocking the caller. Fetch and
 * Post create a transfer that sets up its own easy handle and registers it with the shared
 * session. Advancing the session, directly or by polling any one transfer, moves all of them and
 * writes each result into the transfer it belongs to. Poll then turns that result into an error
 * text, which stays empty on success.
 */
#include "platform/net/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <optional>

#include "platform/device/Settings.h"

namespace {

// These are long because curl_easy_setopt takes its value as a variadic argument and reads a long
// for such options.
constexpr long MostRedirects = 5;
// Callers give up sooner; this ends what nobody watches.
constexpr long LongestSeconds = 60;
constexpr int FirstErrorStatus = 400;

// The pairs (a, "b c") and (d, e) become "a=b%20c&d=e". An empty form gives an empty body, which
// is still posted.
std::string Encode(const Http::Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + Http::Escape(name) + "=" + Http::Escape(value);
    return body;
}

// Empty for an address without one.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        return {};
    // libcurl allocated the text, so curl_free has to release it. An IPv6 host keeps its brackets,
    // the form that IsLoopback compares with.
    const std::unique_ptr<char, void (*)(void*)> host(text, curl_free);
    return host.get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host.ends_with(".localhost") || host == "[::1]";
}

}  // namespace

// The transfers under way. They share it with their CurlHttp, so either may be destroyed first.
class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    // Each transfer holds a share of the session and removes its handle before letting go, so none
    // is attached by now.
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // `outcome` is set when the transfer ends.
    void Add(CURL* handle, std::optional<CURLcode>& outcome) {
        // The address of `outcome` is kept until the handle is removed, so its owner must stay
        // where it is. If adding fails, the outcome is set at once and the first Poll reports it.
        if (curl_multi_add_handle(multi, handle) == CURLM_OK)
            running[handle] = &outcome;
        else
            outcome = CURLE_FAILED_INIT;
    }

    void Remove(CURL* handle) {
        // A transfer that has ended was already removed by Advance; its destructor then finds
        // nothing to erase.
        if (running.erase(handle)) curl_multi_remove_handle(multi, handle);
    }

    bool Advance() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            *running.at(message->easy_handle) = message->data.result;
            // Comes after the result is read, because the message does not survive the removal of
            // its handle.
            Remove(message->easy_handle);
        }
        return !running.empty();
    }

private:
    CURLM* multi = nullptr;
    std::map<CURL*, std::optional<CURLcode>*> running;
};

class CurlHttp::Transfer : public Request {
public:
    Transfer(std::shared_ptr<Session> owner, const std::string& url, const Form* form)
        : session(std::move(owner)) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_TIMEOUT, LongestSeconds);
        // Keeps libcurl from using signals for its timeouts, which do not mix with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Abandoning a request must not hold up the frame until a name lookup ends.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // libcurl copies the body, so the temporary string may go. Setting it also makes the
        // request a POST.
        if (form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
        // This takes the place of the system's bundle only; its folder of certificates still counts.
        const auto trusted = Settings::Get().Value<std::string>("network.trustedCertificate");
        if (!trusted.empty()) Set(CURLOPT_CAINFO, trusted.c_str());
        // Comes last, when the handle has all its options.
        session->Add(handle.get(), outcome);
    }

    // The handle must leave the session before its own cleanup, which follows when the members are
    // destroyed.
    ~Transfer() override { session->Remove(handle.get()); }

    bool Poll() override {
        // Another transfer's Poll may have set the outcome already; then nothing needs advancing.
        if (!outcome) session->Advance();
        if (outcome) error = Failure();
        return outcome.has_value();
    }

    const std::string& Error() const override { return error; }
    const std::string& Body() const override { return body; }

    int Status() const override {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t length, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // A reply of exactly LargestReply bytes still fits. Beyond that the partial body is
        // dropped, and the error ends the transfer with CURLE_WRITE_ERROR, which Failure puts into
        // words.
        if (body.size() + length > LargestReply) {
            body.clear();
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, length);
        return length;
    }

    std::string Failure() const {
        if (outcome == CURLE_WRITE_ERROR) return "The reply is too large";
        if (outcome != CURLE_OK) return curl_easy_strerror(*outcome);
        // For libcurl a 404 is a success, so the status is checked separately; the body that came
        // with it is kept.
        return Status() >= FirstErrorStatus ? fmt::format("HTTP status {}", Status()) : "";
    }

    // Declared before the handle and so destroyed after it: the session may shut libcurl down only
    // once the handle is gone.
    std::shared_ptr<Session> session;
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    std::optional<CURLcode> outcome;
    std::string error, body;
};

std::unique_ptr<Http::Request> CurlHttp::Fetch(const std::string& url) {
    return Start(url, nullptr);
}

std::unique_ptr<Http::Request> CurlHttp::Post(const std::string& url, const Form& form) {
    return Start(url, &form);
}

std::unique_ptr<Http::Request> CurlHttp::Start(const std::string& url, const Form* form) {
    if (!session) session = std::make_shared<Session>();
    return std::make_unique<Transfer>(session, url, form);
}

bool CurlHttp::Advance() {
    return session && session->Advance();
}

bool CurlHttp::Reachable(const std::string& url) const {
    const std::string host = HostOf(url);
    // An address without a host counts as reachable. The interfaces are looked at only when the
    // host is another machine.
    return host.empty() || IsLoopback(host) || OnNetwork();
}

bool CurlHttp::OnNetwork() const {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, a network is assumed, so requests are not ruled out.
    if (getifaddrs(&interfaces) != 0) return true;
    bool connected = false;
    for (const ifaddrs* each = interfaces; each && !connected; each = each->ifa_next) {
        // An interface may come without an address.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        connected = (family == AF_INET || family == AF_INET6) && (each->ifa_flags & IFF_RUNNING) &&
                    !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return connected;
}
