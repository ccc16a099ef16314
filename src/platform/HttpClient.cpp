/*
 * Builds URL-encoded form bodies byte by byte, so a multi-byte character becomes several escapes
 * and a space becomes "%20" rather than "+".
 */
#include "platform/HttpClient.h"

namespace ovandrel {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void percentEncodeInto(std::string& out, const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            out += c;
        } else {
            out += '%';
            // The unsigned byte keeps both indices within 0 to 15: 0xE9 gives 14 and 9, hence
            // "%E9".
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
        }
    }
}

}  // namespace

std::string HttpClient::encodeForm(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Each field adds at least "=", so the body is empty only before the first one.
        if (!body.empty()) body += '&';
        percentEncodeInto(body, name);
        body += '=';
        percentEncodeInto(body, value);
    }
    return body;
}

}  // namespace ovandrel
