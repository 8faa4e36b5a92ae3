#pragma once

#include "calculators/PortionWalk.h"

#include <string>

namespace darvona {

// A place in a walk: a group (chapter, book, tractate, siman or volume, counted from 0 in the
// walk's own list) and a unit inside it (verse, chapter, folio, seif or page, from 1).
struct UnitPos {
    int group = 0;
    int unit = 0;
    friend auto operator<=>(const UnitPos&, const UnitPos&) = default;
};

// How one calculator names its units and what it does at group and day boundaries.
class UnitTexts {
  public:
    virtual ~UnitTexts() = default;

    virtual int groupSize(int group) const = 0;
    virtual void startText(std::string& line, UnitPos first) = 0;
    // Written only for a portion of more than one unit. cut: the walk ended before the portion
    // reached its amount.
    virtual void endText(std::string& line, UnitPos first, UnitPos last, bool cut) = 0;
    // The span a review day recalls, told as one portion from first to last. Texts that mark
    // something once (a volume, a portion name) override it so the review leaves no mark.
    virtual void reviewText(std::string& line, UnitPos first, UnitPos last);

    // Before a study day is opened, e.g. for a heading line.
    virtual void beforeDay(PortionWalk&, UnitPos) {}
    // After the walk left a group (every unit of it given): false stops the walk.
    virtual bool groupLeft(PortionWalk& walk, int group) = 0;
    // After a study day was closed: false stops the walk.
    virtual bool dayClosed(PortionWalk&, UnitPos) { return true; }
};

struct UnitWalkPlan {
    UnitPos first;
    UnitPos last; // the walk's last unit, given too
    int perDay = 1;
    // A portion still open when its group runs out ends on the next group's first unit, which
    // the next portion then starts with again.
    bool endOnNextGroup = false;
};

// Cuts the units from plan.first to plan.last into portions of plan.perDay units, one per study
// day. Returns false when a checkpoint asked to stop. Throws std::out_of_range for a start unit
// outside its group and std::invalid_argument for an amount per day below 1.
bool walkUnits(PortionWalk& walk, UnitTexts& texts, const UnitWalkPlan& plan);

} // namespace darvona
