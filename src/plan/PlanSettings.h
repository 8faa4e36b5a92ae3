#pragma once

namespace darvona {

// What a plan decides for all its entries alike, beside the entries themselves.
struct PlanSettings {
    // The plan is kept outside the Land of Israel: the second festival days count as festivals,
    // for the days entries keep free and for the festival names a schedule shows.
    bool outsideIsrael = false;

    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

} // namespace darvona
