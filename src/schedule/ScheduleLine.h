#pragma once

#include <cstdint>
#include <string_view>

namespace darvona {

// What a schedule line is: a day of study, a review of what was studied since the last review,
// or a heading (a topic's name) on the day its first portion is studied.
enum class LineKind : std::uint8_t { Study, Review, Heading };

// One line of a schedule as values: the writers make every date, weekday, time and column text
// from them. The texts are views into the line store that made the line.
struct ScheduleLine {
    std::int32_t day = 0;             // a day number
    std::int16_t startMinutes = 0;    // [0, 1439]; a heading has 0
    std::int16_t durationMinutes = 0; // [0, 1439]; a heading has 0
    LineKind kind = LineKind::Study;
    std::int32_t row = 0;    // the entry's row in the study list, from 0
    std::uint64_t entry = 0; // the entry's EntryIdentity
    std::string_view label;  // the book's label ("תורה: "), shown when book names are asked for
    std::string_view text;   // the portion: where it starts and ends, or the heading
};

// "חזרה: ": what a review line says before the span it recalls, after the book's label.
inline constexpr std::string_view kReviewWord = "חזרה: ";

} // namespace darvona
