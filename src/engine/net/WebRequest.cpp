/*
 * Builds web requests, decides on sending whether they may start, and records how they end.
 * SendWebRequest sorts the URL into http(s) or a local file, fills target_ and isFile_, and hands
 * the request to WebRequestSystem; a refused request is failed on the spot and is not handed over.
 * Fail and Complete are the two endings, and both set done_, the result and the status code. The
 * setters for the limits work only until sent_ is set.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != prefix[i]) return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes an unsigned char because a negative value would index outside the digit table. A space,
// 0x20, becomes "%20".
void AppendPercent(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// Decodes "%41" to "A" and leaves '+' as it is. One broken escape rejects the whole text.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: in "%4" the second would lie at index 2, past the end.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexValue(text[i + 1]);
        const int lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

/// Spaces, control bytes and non-ASCII bytes are not valid in a URL; encoding them (as browsers do)
/// keeps a carelessly built address working and keeps line breaks off the wire.
std::string EncodeInvalidUrlBytes(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // '%' is not touched, so escapes already in the URL are not encoded twice; "a b%20c"
        // becomes "a%20b%20c".
        if (c <= 0x20 || c >= 0x7f)
            AppendPercent(out, c);
        else
            out += ch;
    }
    return out;
}

/// Whether `path` lies inside `root` once both are made absolute and normal.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Compares whole path parts rather than characters, so /data/ab does not count as inside
    // /data/a.
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return p != path.end();
}

/// Whether a URL begins with a scheme ("http:", "javascript:", ...) rather than being a plain path.
bool HasScheme(std::string_view url) {
    // Every character before the first colon must fit a scheme name, starting with a letter.
    // "a/b:c" is therefore a plain path, while "c:x" has a scheme.
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!(letter || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))))
            return false;
    }
    return true;
}

// One list for the whole process, created on first use.
std::vector<std::string>& ReadableFolders() {
    static std::vector<std::string> folders;
    return folders;
}

/// The file a streaming-folder URL names, or nullopt with the reason in `why`.
std::optional<std::string> StreamingFile(std::string_view url, std::string& why) {
    std::string path;
    if (StartsWithNoCase(url, "file:")) {
        std::string_view rest = url.substr(5);
        if (rest.substr(0, 2) != "//") {
            why = "file URLs must be file:///path";
            return std::nullopt;
        }
        rest.remove_prefix(2);
        // Removes the nine letters of the host name but keeps the slash: "localhost/a" becomes
        // "/a".
        if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
        if (rest.empty() || rest.front() != '/') {
            why = "file URLs may not name a host";
            return std::nullopt;
        }
        // Decoding comes before the checks below, so that "%2e%2e" and "%00" are judged as the
        // bytes they stand for. Plain paths are not decoded.
        auto decoded = PercentDecode(rest);
        if (!decoded) {
            why = "bad percent escape";
            return std::nullopt;
        }
        path = std::move(*decoded);
    } else {
        path = std::string(url);
    }
    // System calls end a path at the first NUL, so the name opened could differ from the one
    // checked.
    if (path.find('\0') != std::string::npos) {
        why = "NUL byte in the path";
        return std::nullopt;
    }
    std::vector<std::string> roots = ReadableFolders();
    roots.insert(roots.begin(), Application::streamingAssetsPath());
    const std::filesystem::path raw(path);
    std::error_code ec;
    // Resolves links and dot steps, and works even if the file does not exist. The roots are
    // resolved the same way, so the two can be compared. raw stays unresolved because the search
    // for ".." needs the path as written.
    const auto file = std::filesystem::weakly_canonical(std::filesystem::absolute(raw, ec), ec);
    if (ec) {
        why = "the path cannot be resolved";
        return std::nullopt;
    }
    // Affects only the wording of the refusal.
    bool climbed = false;
    for (const std::string& rootText : roots) {
        if (rootText.empty()) continue;
        // A relative folder may itself climb out of the working folder; only the part of the path
        // below the folder may not.
        std::filesystem::path below = raw;
        // The match has to end at a separator: the root "data" fits "data/a" but not "database/a".
        // Without a match the whole path is searched for "..".
        if (path.size() > rootText.size() && path.compare(0, rootText.size(), rootText) == 0 &&
            (rootText.back() == '/' || path[rootText.size()] == '/'))
            below = std::filesystem::path(path.substr(rootText.size()));
        bool climbs = false;
        for (const auto& part : below)
            climbs = climbs || part == "..";
        if (climbs) {
            climbed = true;
            // Another root may still accept the path: "../assets/a" climbs as seen from "other",
            // but not from "../assets", where only "/a" is left.
            continue;
        }
        const auto root = std::filesystem::weakly_canonical(std::filesystem::absolute(rootText, ec), ec);
        if (!ec && IsInside(file, root)) return file.string();
    }
    why = climbed ? "parent-folder steps are not allowed"
                  : "only files inside the streaming folder (or a folder opened for reads) can be read";
    return std::nullopt;
}

}  // namespace

void WebRequest::AllowFileReadsBelow(const std::string& folder) {
    std::vector<std::string>& folders = ReadableFolders();
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return;
    // The emptiness test has to come before push_back. It registers the clearing with the first
    // folder, and again with the first one added after a clearing, not once per folder.
    if (folders.empty()) Singletons::Register([] { ReadableFolders().clear(); });
    folders.push_back(folder);
}

WebRequest::WebRequest(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // Ownership by a shared_ptr is required, because SendWebRequest calls shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET"));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    // A form without fields turns into a GET, so it also passes the refusal of POST for files.
    auto request = std::shared_ptr<WebRequest>(new WebRequest(std::move(url), form.empty() ? "GET" : "POST"));
    request->fields_ = form.fields();
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    // Read in Complete, which then decodes the body as an image.
    request->wantsTexture_ = true;
    return request;
}

void WebRequest::SetTimeout(float seconds) {
    if (sent_) {
        Debug::LogWarning("WebRequest: the timeout of " + url_ + " cannot change once it was sent");
        return;
    }
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Debug::LogWarning("WebRequest: timeout " + std::to_string(seconds) + " refused, keeping " +
                          std::to_string(timeout_) + " s");
        return;
    }
    timeout_ = seconds;
}

void WebRequest::SetMaxBodyBytes(size_t bytes) {
    if (sent_) {
        Debug::LogWarning("WebRequest: the body limit of " + url_ + " cannot change once it was sent");
        return;
    }
    // Callers can lower the limit but not raise it above kMaxBodyBytes.
    maxBodyBytes_ = std::min(bytes, kMaxBodyBytes);
}

void WebRequest::SetMaxImageSide(int side) {
    if (sent_) {
        Debug::LogWarning("WebRequest: the image limit of " + url_ + " cannot change once it was sent");
        return;
    }
    // Zero or less makes Complete use ImageConversion::kMaxSide.
    maxImageSide_ = side;
}

std::shared_ptr<WebRequest> WebRequest::SendWebRequest() {
    std::shared_ptr<WebRequest> self = shared_from_this();
    if (sent_) {
        Debug::LogWarning("WebRequest: " + url_ + " was already sent");
        return self;
    }
    // Set before any check, so a refused request counts as sent too and cannot be tried again.
    sent_ = true;
    startTime_ = Time::realtimeSinceStartupAsDouble();

    if (StartsWithNoCase(url_, "http://") || StartsWithNoCase(url_, "https://")) {
        // Tested for http(s) only; file requests still start while the network is off.
        if (Application::internetReachability() == NetworkReachability::NotReachable) {
            Fail("Cannot connect to destination host: the network is off");
            return self;
        }
        target_ = EncodeInvalidUrlBytes(url_);
        isFile_ = false;
        WebRequestSystem::Instance().Start(self);
        return self;
    }
    // A plain path (absolute, or relative to the working folder as the streaming folder may be) or a
    // file URL; whether it lies inside the streaming folder is checked below.
    const bool looksLikeFile = StartsWithNoCase(url_, "file:") || (!url_.empty() && !HasScheme(url_));
    if (!looksLikeFile) {
        Fail("Unsupported URL: " + url_ + " (only http, https and the streaming folder)");
        Debug::LogWarning("WebRequest refused: " + url_);
        return self;
    }
    std::string why;
    auto file = StreamingFile(url_, why);
    if (!file) {
        Fail("Unsupported URL: " + url_ + " (" + why + ")");
        Debug::LogWarning("WebRequest refused: " + url_ + ": " + why);
        return self;
    }
    // Comes after the path check, so a POST to a file outside the folders reports the path as the
    // reason.
    if (method_ == "POST") {
        Fail("Unsupported URL: " + url_ + " (files in the streaming folder can only be read)");
        Debug::LogWarning("WebRequest refused a POST to the file " + url_);
        return self;
    }
    // The request carries the resolved path that passed the check, not the text of the URL.
    target_ = std::move(*file);
    isFile_ = true;
    WebRequestSystem::Instance().Start(self);
    return self;
}

float WebRequest::progress() const {
    if (done_) return 1.0f;
    // Without a known size, progress stays at 0 until the request is done.
    if (expectedBytes_ <= 0) return 0.0f;
    // 50 of 200 bytes give 0.25. The cap keeps 1 for finished requests: with all bytes in but
    // Complete still to run, this reads 0.99.
    return std::min(
        0.99f, static_cast<float>(static_cast<double>(data_.size()) / static_cast<double>(expectedBytes_)));
}

// Refused URLs end here as well, so they too report ConnectionError.
void WebRequest::Fail(std::string error, long status) {
    done_ = true;
    result_ = Result::ConnectionError;
    error_ = std::move(error);
    responseCode_ = status;
}

void WebRequest::Complete(long status) {
    done_ = true;
    responseCode_ = status;
    // Checked before the image step, so the body of an error page is not decoded as a texture. Any
    // status below 400 goes on.
    if (status >= 400) {
        result_ = Result::ProtocolError;
        error_ = "HTTP error " + std::to_string(status);
        return;
    }
    if (wantsTexture_) {
        auto image = std::make_shared<Texture2D>();
        const int side = maxImageSide_ > 0 ? maxImageSide_ : ImageConversion::kMaxSide;
        if (!ImageConversion::LoadImage(*image, data_.data(), data_.size(), side)) {
            result_ = Result::DataProcessingError;
            error_ = "Cannot decode the image of " + url_;
            return;
        }
        // Stored only after decoding worked; a failed decode leaves texture_ as it was.
        texture_ = std::move(image);
    }
    result_ = Result::Success;
    error_.clear();
}

std::string WebRequest::EscapeURL(std::string_view text) {
    std::string out;
    // Room for the worst case, where each byte turns into three characters.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Separators such as '/' and '&' are escaped too, so this suits a single value and not a
        // whole URL. A space becomes "%20", and multi-byte characters are escaped byte by byte.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain)
            out += ch;
        else
            AppendPercent(out, c);
    }
    return out;
}

// Static because the wait concerns the one shared WebRequestSystem, not a single request.
void WebRequest::WaitForActivity(int maxMilliseconds) {
    WebRequestSystem::Instance().WaitForActivity(maxMilliseconds);
}

int WebRequest::InFlightCount() {
    return WebRequestSystem::Instance().InFlightCount();
}

}  // namespace engine
