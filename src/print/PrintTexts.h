#pragma once

// The printed pages' own words. %1 stands for a number.
namespace darvona::print::texts {

inline constexpr const char* kMoreLines = "ועוד %1";
inline constexpr const char* kPageNumber = "עמוד %1";
inline constexpr const char* kNoLines = "אין שורות לימוד בטווח התאריכים";
// Between the first and the last Hebrew month a Gregorian month spans.
inline constexpr const char* kMonthSpan = " – ";

// The agenda's columns, from right to left.
inline constexpr const char* kDateColumn = "תאריך";
inline constexpr const char* kHebrewDateColumn = "תאריך עברי";
inline constexpr const char* kTimeColumn = "שעה";
inline constexpr const char* kDurationColumn = "משך";
inline constexpr const char* kTextColumn = "לימוד";

} // namespace darvona::print::texts
