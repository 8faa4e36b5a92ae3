#pragma once

#include "calendar/MyDate.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The learning cycles that many learners follow together: each walks its books from the start
// at a fixed pace on fixed weekdays and begins again when it ends. Every row holds public facts:
// the first day of one of its cycles and the days from one cycle's start to the next.
namespace darvona {

// One step of a cycle's walk and the books it walks.
enum class CycleUnit : std::uint8_t {
    BavliFolio,
    BavliPageSide,
    Mishna,
    MishnaChapter,
    TorahChapter,
    NeviimChapter,
    KetuvimChapter,
};

struct WorldCycle {
    static constexpr int kMaxParts = 3;

    std::string_view cliName;
    std::string_view hebrewCaption;
    std::string_view englishCaption;
    // The books walked one after the other, each from its first unit to its last.
    std::array<CycleUnit, kMaxParts> parts;
    int partCount;
    int amount;                // units a study day
    std::string_view weekdays; // in the weekday mask's form: "1234567", "1000000"
    MyDate start;              // the first day of one cycle (Gregorian)
    int startNumber;           // that cycle's public number, 0 when none is known
    int length;                // days from the first day of a cycle to the first day of the next
    // The cycle is the one the Bavli's daily-folio option studies, so a joined entry takes that
    // option rather than a plain walk from its start.
    bool dailyFolio = false;

    std::span<const CycleUnit> units() const {
        return {parts.data(), static_cast<std::size_t>(partCount)};
    }
    bool studiesOn(int weekday) const; // weekday 1 (Sunday) to 7
};

std::span<const WorldCycle> WorldCycles();
// The cycle with this command-line name; nullptr for none.
const WorldCycle* FindWorldCycle(std::string_view cliName);

} // namespace darvona
