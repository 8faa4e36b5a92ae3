#include "calculators/UnitWalk.h"

#include <algorithm>
#include <stdexcept>

namespace darvona {

namespace {

void checkPlan(const UnitTexts& texts, const UnitWalkPlan& plan) {
    if (plan.perDay < 1)
        throw std::invalid_argument("the amount per day must be at least 1, not " +
                                    std::to_string(plan.perDay));
    if (plan.first <= plan.last &&
        (plan.first.unit < 1 || plan.first.unit > texts.groupSize(plan.first.group)))
        throw std::out_of_range("start position " + std::to_string(plan.first.unit) +
                                " lies outside its chapter");
}

// The number of study days ahead, so the walk's lines are allocated once: a portion that ends on
// the next group's first unit can add one day per group.
std::size_t expectedDays(const UnitTexts& texts, const UnitWalkPlan& plan) {
    if (plan.last < plan.first)
        return 0;
    std::int64_t units = 1 - plan.first.unit;
    for (int group = plan.first.group; group < plan.last.group; ++group)
        units += texts.groupSize(group);
    units += plan.last.unit;
    const std::int64_t groups = plan.last.group - plan.first.group + 1;
    return static_cast<std::size_t>((units + plan.perDay - 1) / plan.perDay +
                                    (plan.endOnNextGroup ? groups : 0));
}

} // namespace

bool walkUnits(PortionWalk& walk, UnitTexts& texts, const UnitWalkPlan& plan) {
    checkPlan(texts, plan);
    walk.expectDays(expectedDays(texts, plan));
    UnitPos pos = plan.first;
    while (pos <= plan.last) {
        texts.beforeDay(walk, pos);
        std::string& line = walk.openDay();
        texts.startText(line, pos);
        const UnitPos first = pos;
        UnitPos last = pos;
        int taken = 0;
        bool endsOnNextGroup = false;
        while (taken < plan.perDay && pos <= plan.last) {
            const int size = texts.groupSize(pos.group);
            const int groupEnd = pos.group == plan.last.group ? plan.last.unit : size;
            const int take = std::min(plan.perDay - taken, groupEnd - pos.unit + 1);
            taken += take;
            last = {pos.group, pos.unit + take - 1};
            pos.unit += take;
            if (pos.unit <= size)
                continue;
            if (!texts.groupLeft(walk, pos.group))
                return false;
            pos = {pos.group + 1, 1};
            if (plan.endOnNextGroup && taken < plan.perDay && pos <= plan.last) {
                last = pos;
                endsOnNextGroup = true;
                break;
            }
        }
        if (first != last)
            texts.endText(line, first, last, taken < plan.perDay && !endsOnNextGroup);
        walk.closeDay();
        if (!texts.dayClosed(walk, last))
            return false;
    }
    return true;
}

} // namespace darvona
