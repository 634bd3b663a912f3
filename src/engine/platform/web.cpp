/*
 * Sends requests through one curl multi handle that is driven once a frame. Send puts a Transfer
 * in a list, and its constructor sets up a curl handle and adds it to the multi handle. Poll lets
 * curl work without waiting, and curl calls back into the Transfer with header lines and body
 * bytes. When curl reports a transfer as done, Finish fills in the response and resolves the
 * promise, and Poll then removes the Transfer. The list matters: its elements keep their addresses
 * while others come and go.
 */
#include "engine/platform/web.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <list>

#include "engine/core/lasting.h"
#include "engine/platform/web_redirect.h"

namespace engine {
namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr long FirstRedirectStatus = 300;
constexpr long FirstErrorStatus = 400;
constexpr float LongestTimeoutSeconds = 24 * 60 * 60;
constexpr long Kilobyte = 1024;
constexpr std::string_view LocationHeader = "location:";

CURLM* Multi() {
    static CURLM* const multi = curl_multi_init();
    return multi;
}

// A line break would let a header's text add headers of its own.
bool HasLineBreak(const WebHeaders& headers) {
    return std::ranges::any_of(headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t start = text.find_first_not_of(Blanks);
    return start == std::string_view::npos ? std::string_view()
                                           : text.substr(start, text.find_last_not_of(Blanks) + 1 - start);
}

Task<WebResponse> Refuse(std::string reason) {
    // Waiting a frame keeps a refusal like any other answer: it comes after Send has returned.
    co_await NextFrame();
    co_return WebResponse{.error = std::move(reason)};
}

// One request from sending to answer. It stays at one address, because curl holds pointers into it.
class Transfer {
public:
    explicit Transfer(WebRequest toSend) : request(std::move(toSend)) {
        SetLimits();
        SetContent();
        curl_multi_add_handle(Multi(), easy);
    }

    ~Transfer() {
        // The handle leaves the multi handle before it is freed, and the header list goes last
        // because curl uses it without copying it.
        curl_multi_remove_handle(Multi(), easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    Task<WebResponse> Answer() const { return promise.GetTask(); }
    bool Uses(const CURL* handle) const { return handle == easy; }
    bool Finished() const { return Answer().IsDone(); }

    void Finish(CURLcode result) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        // The -1 asks for the last response of a chain of redirects. Of several headers with the
        // same name, the last one stays.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));)
            response.headers[header->name] = header->value;

        if (result != CURLE_OK) {
            response.error = Failure(result);
        } else if (response.status >= FirstErrorStatus) {
            response.error = fmt::format("HTTP status {}", response.status);
        }
        // A transfer that broke off may have left part of a body, which is dropped. The body of a
        // 404 is kept beside its error.
        if (result != CURLE_OK) response.body.clear();
        promise.Resolve(std::move(response));
    }

private:
    std::string Failure(CURLcode result) const {
        // This comes first because a refused redirect also ends in CURLE_WRITE_ERROR:
        // ReceiveHeader then takes fewer bytes than it was given.
        if (!refusal.empty()) return refusal;
        if (result == CURLE_WRITE_ERROR) return fmt::format("the answer is longer than {} bytes", request.maxBodyBytes);
        // That is what curl says of a header line longer than it keeps.
        if (result == CURLE_OUT_OF_MEMORY)
            return fmt::format("a header of the answer is larger than {} KB", CURL_MAX_HTTP_HEADER / Kilobyte);
        return reason[0] ? reason : curl_easy_strerror(result);
    }

    // Decided as the redirect's header comes in, before curl follows it.
    bool MayGoOn(std::string_view line) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // The line is not null-terminated, so its length is tested before the comparison reads
        // nine characters of it.
        const bool isLocation = line.size() > LocationHeader.size() &&
                                strncasecmp(line.data(), LocationHeader.data(), LocationHeader.size()) == 0;
        // A 201 may carry a Location as well, but that is no redirect, so the line passes.
        if (!isLocation || status < FirstRedirectStatus || status >= FirstErrorStatus) return true;
        const char* from = "";
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &from);
        const std::string_view location = Trimmed(line.substr(LocationHeader.size()));
        if (location.empty()) return true;
        refusal = RedirectRefusal(from, location, !request.headers.empty() || request.postBody);
        return refusal.empty();
    }

    void SetLimits() {
        const float seconds = std::min(request.timeoutSeconds, LongestTimeoutSeconds);
        // Curl takes 0 as no limit, so 0.0004 seconds, which truncates to 0 ms, is raised to 1.
        // The cap of 86400 seconds makes 86400000 ms, which fits even a 32-bit long.
        if (seconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(seconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Without this, a time-out waits for the name lookup's thread and stalls the frame.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent() {
        // In curl's notation "Name;" sends a header without a value, whereas "Name:" would take
        // the header out. The list copies each text, so the temporary may go.
        for (const auto& [name, value] : request.headers)
            headerList = curl_slist_append(headerList, (value.empty() ? name + ";" : name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        if (request.postBody) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.postBody->size()));
            // Curl keeps this pointer without copying the body, so `request` must hold it
            // unchanged until the transfer ends. As the size is given apart, zero bytes do not cut
            // the body short, and an empty one still makes a POST.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.postBody->data());
        }
    }

    static std::size_t Receive(const char* data, std::size_t, std::size_t bytes, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly maxBodyBytes passes; one byte more ends the transfer, and Failure puts
        // it into words.
        if (transfer.response.body.size() + bytes > transfer.request.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(data, bytes);
        return bytes;
    }

    static std::size_t ReceiveHeader(const char* data, std::size_t, std::size_t bytes, void* self) {
        return static_cast<Transfer*>(self)->MayGoOn({data, bytes}) ? bytes : 0;
    }

    WebRequest request;
    WebResponse response;
    std::string refusal;
    Promise<WebResponse> promise;
    CURL* easy = curl_easy_init();
    curl_slist* headerList = nullptr;
    char reason[CURL_ERROR_SIZE] = {};
};

std::list<Transfer>& Transfers() { return Lasting<std::list<Transfer>>(); }

// Finished transfers stay in the list here, because a message from curl does not outlive the
// removal of its handle from the multi handle. Poll removes them once all messages are read.
void NoteFinishedTransfers() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &remaining)) {
        for (Transfer& transfer : Transfers())
            if (message->msg == CURLMSG_DONE && transfer.Uses(message->easy_handle))
                transfer.Finish(message->data.result);
    }
}

}  // namespace

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    // strcasecmp needs a terminated string, which a string_view need not be.
    const std::string wanted(name);
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), wanted.c_str()) == 0) return value;
    return std::nullopt;
}

Task<WebResponse> Web::Send(WebRequest request) {
    if (HasLineBreak(request.headers)) return Refuse("a request header holds a line break");
    return Transfers().emplace_back(std::move(request)).Answer();
}

void Web::Poll() {
    if (Transfers().empty()) return;
    int running = 0;
    curl_multi_perform(Multi(), &running);
    NoteFinishedTransfers();
    Transfers().remove_if([](const Transfer& transfer) { return transfer.Finished(); });
}

}  // namespace engine
