/*
 * Wraps text in Unicode isolates: a first-strong isolate for general text and a left-to-right
 * isolate for paths, each closed by a pop-directional isolate.
 */
#include "window/BidiText.h"

namespace darvona {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

} // namespace

QString isolated(const QString& text) {
    return kFirstStrongIsolate + text + kPopDirectionalIsolate;
}

QString isolatedPath(const QString& path) {
    return kLeftToRightIsolate + path + kPopDirectionalIsolate;
}

} // namespace darvona
