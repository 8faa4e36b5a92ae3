#pragma once

// Where each value of a study entry is stored: the field numbers (from 1) of the text fields a
// definitions file holds per entry. Fields 1-4 and 15-21 mean the same for every book; fields
// 5-14 depend on the book of field 4. Nothing else in the program spells out a field number.
namespace darvona::fields {

inline constexpr int kStartDate = 1;
inline constexpr int kStartTime = 2;
inline constexpr int kDuration = 3;
inline constexpr int kBook = 4;
inline constexpr int kWeekdays = 15;
// Three characters "0" or "1": no study on festival days, on intermediate days, on 9 Av.
inline constexpr int kNoStudyDays = 16;
// Review days, in the weekday mask's form.
inline constexpr int kReviewDays = 17;
// What the plan knows of the entry beside its study (plan/EntryTracking.h), all empty when
// unused: an identity of 16 lowercase hex digits, two dates and the identity it follows.
inline constexpr int kIdentity = 18;
inline constexpr int kLearnedThrough = 19;
inline constexpr int kStopAfter = 20;
inline constexpr int kFollows = 21;

namespace bavli {
inline constexpr int kTractate = 5;
inline constexpr int kPosition = 6; // a folio or a page side, by field kUnit
inline constexpr int kAmount = 7;
inline constexpr int kLimit = 8; // the last tractate, 0 for none
inline constexpr int kOption = 9;
inline constexpr int kUnit = 10;
} // namespace bavli

namespace mishnayot {
inline constexpr int kTractate = 5;
// "chapter,mishna,limit tractate" in one field.
inline constexpr int kPoint = 6;
inline constexpr int kChapterPart = 1;
inline constexpr int kMishnaPart = 2;
inline constexpr int kLimitPart = 3;
inline constexpr int kAmount = 7;
inline constexpr int kUnit = 8;
inline constexpr int kOption = 9;
} // namespace mishnayot

namespace mishnaBerura {
inline constexpr int kVolume = 5;
inline constexpr int kSiman = 6;
inline constexpr int kSeif = 7;
inline constexpr int kPage = 8;
inline constexpr int kTopic = 9;
inline constexpr int kPagesPerDay = 10;
inline constexpr int kMode = 11;
inline constexpr int kSeifimPerDay = 12;
inline constexpr int kTopicNames = 13;
inline constexpr int kPartNames = 14;
} // namespace mishnaBerura

// Torah, Nevi'im and Ketuvim; only the Torah uses the weekly portion.
namespace bible {
inline constexpr int kBook = 5;
inline constexpr int kChapter = 6;
inline constexpr int kVerse = 7;
inline constexpr int kAmount = 8;
inline constexpr int kOption = 9;
inline constexpr int kPortion = 10;
inline constexpr int kUnit = 11;
} // namespace bible

namespace kitzur {
inline constexpr int kSiman = 5;
inline constexpr int kSeif = 6;
inline constexpr int kAmount = 7;
} // namespace kitzur

namespace chinuch {
inline constexpr int kPortion = 5;
inline constexpr int kMitzva = 6;
inline constexpr int kAmount = 7;
inline constexpr int kPortionNames = 8;
inline constexpr int kOption = 9;
} // namespace chinuch

} // namespace darvona::fields
