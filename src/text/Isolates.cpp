/*
 * Wraps text in Unicode directional isolates, choosing the opening mark by the kind of text and
 * always closing with the pop mark.
 */
#include "text/Isolates.h"

namespace darvona {

namespace {

constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

std::string Enclosed(std::string_view open, std::string_view text) {
    std::string out;
    // Reserves the exact result size so the three appends allocate once.
    out.reserve(open.size() + text.size() + kPopDirectionalIsolate.size());
    out.append(open).append(text).append(kPopDirectionalIsolate);
    return out;
}

} // namespace

std::string Isolated(std::string_view text) {
    return Enclosed(kFirstStrongIsolate, text);
}

std::string IsolatedPath(std::string_view path) {
    return Enclosed(kLeftToRightIsolate, path);
}

} // namespace darvona
