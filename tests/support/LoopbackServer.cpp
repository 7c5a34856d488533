/*
 * Runs an httplib server on a thread of its own and answers from a table that the test can change
 * at any time. The constructor returns once the server is running, so its address can be used at
 * once. The destructor first lets go of the requests that are kept silent, then stops the server
 * and joins the thread. One mutex guards the answers, the request log and the closing flag, which
 * the request handlers share with the test.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/TempFolder.h"

namespace {

constexpr const char* Address = "127.0.0.1";

// The result type is a parameter because the release functions differ: BIO_free returns an int,
// the others nothing.
template <class T, class Result>
auto Owned(T* object, Result (*release)(T*)) {
    return std::unique_ptr<T, Result (*)(T*)>(object, release);
}

// Makes a fresh key and a certificate signed with that same key, valid from a day ago to a day
// ahead. No authority vouches for it, so a client has to be given the file in order to trust it.
std::unique_ptr<httplib::Server> SelfSignedServer(const std::string& certificateFile) {
    constexpr long Day = 24 * 60 * 60;
    const auto key = Owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -Day);
    X509_gmtime_adj(X509_getm_notAfter(x509), Day);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // TLS clients compare an address in a URL with the IP entries among the alternative names, so
    // the common name alone would not do.
    const std::string altName = std::string("IP:") + Address;
    const auto names = Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, altName.c_str()),
                             X509_EXTENSION_free);
    X509_add_ext(x509, names.get(), -1);
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(x509, key.get(), EVP_sha256());

    // The temporary owner closes the file at the end of this statement, so the certificate is
    // completely written before a client is told of it.
    PEM_write_bio_X509(Owned(BIO_new_file(certificateFile.c_str(), "w"), BIO_free).get(), x509);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

struct LoopbackServer::State {
    struct Answer {
        std::string body;
        int status = 404;
        bool silent = false;
    };

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Logged before the answer is chosen, so silent and unknown paths show up too. A field
        // sent twice is kept once, as the fields are a map.
        requests.push_back(
            {request.method, request.target, request.path, {request.params.begin(), request.params.end()}});
        // A path not in the table gets a default entry here: 404 and an empty body. The answer is
        // copied because waiting gives up the lock, and the test may then change the table.
        const Answer answer = answers[request.path];
        // Waiting frees the mutex, so other requests and the test's calls go on. At closing, the
        // request is answered with its default 404.
        if (answer.silent) closingBegun.wait(lock, [this] { return closing; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    }

    Scheme scheme = Scheme::Http;
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closingBegun;
    bool closing = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state(std::make_unique<State>()) {
    // Clients hang up in the middle of a reply.
    std::signal(SIGPIPE, SIG_IGN);
    // Clients that heed this variable connect directly even where the environment names a proxy.
    setenv("no_proxy", Address, 1);
    state->scheme = scheme;
    state->server =
        scheme == Scheme::Https ? SelfSignedServer(CertificateFile()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state->server;
    // Holds a bare pointer to the state, which is sound because the destructor joins the thread
    // before the state goes.
    const auto handle = std::bind_front(&State::Handle, state.get());
    server.Get(".*", handle);
    server.Post(".*", httplib::Server::Handler(handle));
    // An idle connection would hold up stopping.
    server.set_keep_alive_max_count(1);

    // Binding happens before the thread starts, so the port is known to Host and Url, and a
    // failure can be thrown from here.
    state->port = server.bind_to_any_port(Address);
    if (state->port < 0) throw std::runtime_error("no free port on the loopback interface");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so a handler that has just found it false cannot miss the
        // notification. Without the wake-up, silent handlers would never return and the join would
        // hang.
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->closingBegun.notify_all();
    state->server->stop();
    state->thread.join();
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(state->mutex);
    // Leaves `silent` false, so it also ends an earlier KeepSilent for later requests, though not
    // for one already waiting.
    state->answers[path] = {std::move(body), status};
}

void LoopbackServer::KeepSilent(const std::string& path) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = {.silent = true};
}

std::string LoopbackServer::Host() const {
    return std::string(Address) + ":" + std::to_string(state->port);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return (state->scheme == Scheme::Https ? "https://" : "http://") + Host() + path;
}

std::string LoopbackServer::CertificateFile() const {
    // For a plain HTTP server this is just a path, with no file written there.
    return state->folder.Path() + "/certificate.pem";
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Gives a copy, since handlers may add to the log as soon as the lock is released.
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
