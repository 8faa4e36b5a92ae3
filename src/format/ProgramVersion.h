#pragma once

#include <string_view>

namespace darvona {

// The program's version as "major.minor.revision", from the build: what --version prints and
// what the files the program makes name as their maker.
constexpr std::string_view ProgramVersion() {
    return DARVONA_VERSION;
}

} // namespace darvona
