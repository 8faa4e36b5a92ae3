#pragma once

namespace darvona {

// What went wrong, one code per message text. {n} names value n of the error (from 1); a
// "reason" is the text of the failed call's errno.
enum class ErrorCode {
    Text,        // {1} is the whole message, in English only
    OutOfMemory, // the program ran out of memory

    // Reading a file.
    OpenFailed,   // reason
    OpenedFolder, // the path names a folder
    ReadFailed,   // reason
    FileTooLarge, // {1} the most the program reads, in MiB

    // Writing a file.
    CreateFailed,   // reason
    WriteFailed,    // reason
    ReadOnlyTarget, // the target's permissions allow nobody to write it
    FolderTarget,   // the path names a folder or ends in "/"
    TargetIsInput,  // {1} the file being read, which the output would replace

    // The definitions file.
    EmptyDefinitions,
    ByteOrderMark,      // {1} the encoding the mark belongs to
    Utf8Line,           // a line that is UTF-8 text
    NotCodePage,        // {1} the byte in hex, {2} its column (from 1)
    OptionsFieldCount,  // {1} the fields found
    OptionNotNumber,    // {1} the field (from 1), {2} its text
    SeparatorTooLong,   // {1} the separator
    SeparatorControl,   // {1} the control character's code point (U+001B)
    ReminderNotMinutes, // {1} the reminder field, {2} the most minutes allowed
    EmptyLine,          //
    EntryFieldCount,    // {1} the fields found
    UnknownBook,        // {1} the entry (from 1), {2} the book text
    UnknownBookUtf8,    // as UnknownBook, {3} the same bytes read as UTF-8
    SeparatorNotStored, // {1} the separator, which holds "|" or a line break
    SeparatorNotCoded,  // {1} the character outside Windows-1255, {2} its code point

    // A field of a study entry. Values 1-4 name the entry (from 1), its book, the field and the
    // part of a field that packs several numbers (0 for the whole field); {1}, {2}… in the
    // texts below are the values after them.
    EntryFieldEmpty,       //
    EntryFieldMissing,     // a part past the field's last comma
    EntryNotNumber,        // {1} the text
    EntryNumberTooLarge,   // {1} the number, {2} the largest allowed
    EntryPositionBelowOne, // {1} the number
    EntryPositionPast,     // {1} the number, {2} the count, {3} what is counted, in English
    EntryAmountBelowOne,   // {1} the number
    EntryNotDate,          // {1} the text
    EntryNotTime,          // {1} the text
    EntryNotWeekdays,      // {1} the text
    EntryNotNoStudyDays,   // {1} the text
    EntryNotReviewDays,    // {1} the text
    EntryReviewOnStudyDay, // {1} the mask
    EntryFieldExtraParts,  // {1} the text, {2} the parts the field holds
    EntryNotIdentity,      // {1} the text
    // Notes, not errors. A start on a mishna the table no longer has: {1} the start point as
    // stored, {2} as it is read. A value this version does not know: {1} the value, {2} the
    // value read in its place.
    EntryMishnaMoved,
    EntryValueUnknown,

    // Links between entries: {1} the entry (from 1) that follows, {2} what it follows.
    FollowsMissing, // {2} the identity no entry of the plan has
    FollowsCycle,   // {2} the entry (from 1) whose chain leads back to {1}

    // Marking and re-planning an entry: {1} the entry (from 1).
    EntryNotInPlan,       // {2} the entries the plan has
    EntryStudiesNothing,  //
    MarkBeforeStart,      // {2} the date asked for, {3} the entry's start date
    ReplanBeforeStart,    // {2} the date asked for, {3} the entry's start date
    ReplanEndBeforeFrom,  // {2} the end date, {3} the start date
    ReplanTooLarge,       // {2} the end date, {3} the largest amount per day
    EntryAllLearned,      // {2} the learned-through date, the entry's last study day
    ReplanNoContinuation, // the entry cannot start where its learning stopped

    // Notes: what the user should know about a result that is nonetheless given.
    EntryCutShort,  // {1} the entry (from 1), {2} its book, {3} the last day a schedule holds
    WrittenInPlace, // the folder takes no new file, so the existing one was overwritten

    // Writing a calendar file.
    SourceDateEpochInvalid, // {1} the variable's text, {2} the largest value allowed

    // The calendar-import schedule.
    CsvNotCoded, // {1} the line, {2} the character outside Windows-1255, {3} its code point
};

} // namespace darvona
