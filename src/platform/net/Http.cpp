/*
 * Escapes text for form bodies through libcurl.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

std::string Http::Escape(std::string_view text) {
    // For length 0 libcurl would measure the text with strlen, but a view need not end in a null.
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}
