/*
 * Holds every message box text in Hebrew and English, keyed by a handler name with a number
 * appended, and builds the shown text from it. MessageText forms the key, searches the fixed table
 * in order, and picks the text in the asked language, or falls back to the caller's strings when
 * the key is absent. The table is a constexpr array of string views, so a lookup copies only the
 * text it returns.
 */
#include "window/MessageCatalogue.h"

#include <algorithm>
#include <iterator>
#include <string>

// Stops the build unless narrow string literals are encoded as UTF-8, which the Hebrew texts below
// rely on and which QString::fromStdString in the callers expects; the check reads the first byte
// of one Hebrew letter's encoding.
static_assert(static_cast<unsigned char>("\u05D0"[0]) == 0xD7, "Hebrew literals must be UTF-8");

namespace darvona {

namespace {

// One catalogue row; its key is the full handler name with the number already appended, exactly as
// MessageText builds it.
struct Message {
    std::string_view key;
    std::string_view hebrew;
    std::string_view english;
    // The overwrite question names the file before its own text.
    bool afterStr1 = false;
};

// A key must be unique to be reachable, since the search returns the first row that matches;
// several rows share a text but never a key.
constexpr Message kMessages[] = {
    {"ChkDays_Click_Str1", "יש לבחור לפחות יום אחד מימות השבוע.",
     "Choose at least one day of the week."},
    {"ChkReviewDays_Click_Str1", "יום חזרה אינו יכול להיות גם יום לימוד.",
     "A review day cannot also be a study day."},
    {"ChkAdd_Click_Str1",
     "תאריך ההתחלה שגוי.\r\nיש להקיש תאריך בצורה יום/חודש/שנה, למשל 01/09/2027.",
     "Invalid start date.\r\nType the date as day/month/year, for example 01/09/2027."},
    {"ChkDel_Click_Str1", "יש לבחור את השורה למחיקה.", "Choose a row to delete."},
    {"CmdStartAfter_Click_Str1", "יש לבחור את הרשומה שאחרי סיומה יתחיל הלימוד.",
     "Choose the entry after whose end the study starts."},
    {"CmdStartAfter_Click_Str2", "הרשומה שנבחרה אינה קובעת ימי לימוד, ולכן אין לה יום סיום.",
     "The chosen entry schedules no study days, so it has no last day."},
    {"EditEntry_Str1", "לרשומה זו אין ספר לימוד, ולכן אין מה לערוך בה.",
     "This entry names no book, so there is nothing in it to edit."},
    {"CmdDo_Click_Str1", "הלוח נשמר בקובץ:", "The schedule has been saved in the file:"},
    {"CmdDo_Click_Str2", "האם לפתוח את הקובץ כעת?", "Open it now?"},
    {"CmdDo_Click_Str3", "הגישה לקובץ נדחתה", "Permission denied"},
    {"CmdDo_Click_Str4", "יצירת קובץ לא הצליחה", "Unable to create the file"},
    {"CmdDo_Click_Str5", "\r\n\r\nהקובץ קיים.\r\nהאם ברצונך להחליפו?",
     "\r\n\r\nThe file already exists.\r\nDo you want to replace it?", true},
    {"OpenSchedule_Str1", "לא נמצאה במחשב תוכנה שפותחת קבצים מסוג זה.\r\nהלוח שמור בקובץ:",
     "No program on this computer opens files of this type.\r\nThe schedule is saved in the file:"},
    {"CmdEndDate_Click_Str1",
     "תאריך ההתחלה אינו חוקי.\r\nיש להקיש תאריך בצורה יום/חודש/שנה, למשל 01/09/2027.",
     "Invalid start date.\r\nType the date as day/month/year, for example 01/09/2027."},
    {"CmdEndDate_Click_Str2",
     "תאריך הסיום אינו חוקי.\r\nיש להקיש תאריך בצורה יום/חודש/שנה, למשל 01/09/2027.",
     "Invalid finish date.\r\nType the date as day/month/year, for example 01/09/2027."},
    {"CmdEndDate_Click_Str3", "תאריך הסיום צריך להיות גדול מתאריך ההתחלה.",
     "The finish date must not be before the start date."},
    {"CmdEndDate_Click_Str4", "שים לב!\r\nתקופת הלימוד גדולה מכמות הלימוד.\r\n\r\nהאם להמשיך?",
     "Note:\r\nThe period has more study days than there are units to learn.\r\n\r\nContinue?"},
    {"CmdEndDate_Click_Str5", "תוצאה שגויה:\r\nיחידות הלימוד גדולות מ-99.",
     "Wrong result:\r\nThe amount per day would be more than 99."},
    {"CmdOpen_Click_Str1", "הפעולה בוטלה", "The operation was cancelled."},
    {"PrintPreview_Str1", "תאריך הסיום אינו יכול לקדום לתאריך ההתחלה.",
     "The finish date cannot come before the start date."},
    {"CmdOpen_Click_Str2", "האם ברצונך לבטל את ההגדרות הקיימות?",
     "Do you want to discard the current definitions?"},
    {"CmdSave_Click_Str1", "הפעולה בוטלה", "Saving was cancelled."},
    {"SavePlan_Str1", "רשימת הלימוד שונתה מאז שנשמרה.\r\n\r\nהאם לשמור את השינויים?",
     "The study list has changed since it was saved.\r\n\r\nSave the changes?"},
    {"TxtEndDatePercent_LostFocus_Str1", "הערך שהוקש שגוי.\r\nיש להקיש מספרים בלבד.",
     "Wrong value.\r\nThe value must be a number."},
    {"TxtEndDateDays_LostFocus_Str1", "הערך שהוקש שגוי.\r\nיש להקיש מספרים בלבד.",
     "Wrong value.\r\nThe value must be a number."},
    {"TxtTime_LostFocus_Str1",
     "הוגדר ערך שגוי.\r\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\r\n\u2068HH\u2069-שעות   "
     "\u2068MM\u2069-דקות",
     "Wrong value.\r\nThe value must be a time, HH:MM.\r\nHH-hours   MM-minutes"},
    {"TxtDuring_LostFocus_Str1",
     "הוגדר ערך שגוי.\r\nיש להגדיר שעה בפורמט \u2068HH:MM\u2069\r\n\u2068HH\u2069-שעות   "
     "\u2068MM\u2069-דקות",
     "Wrong value.\r\nThe value must be a time, HH:MM.\r\nHH-hours   MM-minutes"},
};

} // namespace

std::string MessageText(std::string_view SubName, int NumT, bool english, std::string_view Str1,
                        std::string_view Str2) {
    // The number is appended without padding or separator: "CmdEndDate_Click_Str" and 3 give
    // "CmdEndDate_Click_Str3", and 10 would give "CmdEndDate_Click_Str10".
    const std::string key = std::string(SubName) + std::to_string(NumT);
    const auto found = std::find_if(std::begin(kMessages), std::end(kMessages),
                                    [&key](const Message& message) { return message.key == key; });
    // An unknown key is not an error, so a caller can show free text through the same path by
    // passing a name the table lacks.
    if (found == std::end(kMessages))
        return std::string(Str1) + std::string(Str2);
    const std::string_view text = english ? found->english : found->hebrew;
    // Only rows flagged afterStr1 use Str1, placing it before the catalogue text, for example a
    // file path followed by the blank lines and the replace question; Str2 is never used once a
    // key is found.
    return found->afterStr1 ? std::string(Str1) + std::string(text) : std::string(text);
}

} // namespace darvona
