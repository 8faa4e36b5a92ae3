#pragma once

#include <string>

namespace darvona {

// The schedule's output options, named after the window controls that hold them. The defaults
// are those of a first start.
struct OutputOptions {
    bool OptOutlookPersonal = true; // personal format; false: the calendar-import CSV
    bool ChkWeekDay = true;
    bool ChkHDate = false;
    bool ChkLDate = true;
    bool ChkTime = false;
    bool ChkDuring = false;
    bool ChkSeferName = false;
    bool ChkGrouping = false;
    std::string TxtSplit = ","; // personal-format column separator: one character or empty
    bool ChkFestivals = false;  // personal format: the day's festival name after the Hebrew date
    // The plan is kept outside the Land of Israel: the second festival days count as festivals.
    bool ChkOutsideIsrael = false;

    friend bool operator==(const OutputOptions&, const OutputOptions&) = default;
};

} // namespace darvona
