#include "calculators/UnitWalk.h"

#include <algorithm>
#include <optional>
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

struct Portion {
    UnitPos last;
    int taken = 0;
    bool endsOnNextGroup = false;
};

// Gives one study day's units from pos on, moving pos past them. No value when a checkpoint at a
// group's end asked to stop.
std::optional<Portion> takePortion(PortionWalk& walk, UnitTexts& texts, const UnitWalkPlan& plan,
                                   UnitPos& pos) {
    Portion portion{pos};
    while (portion.taken < plan.perDay && pos <= plan.last) {
        const int size = texts.groupSize(pos.group);
        const int groupEnd = pos.group == plan.last.group ? plan.last.unit : size;
        const int take = std::min(plan.perDay - portion.taken, groupEnd - pos.unit + 1);
        portion.taken += take;
        portion.last = {pos.group, pos.unit + take - 1};
        pos.unit += take;
        if (pos.unit <= size)
            continue;
        if (!texts.groupLeft(walk, pos.group))
            return std::nullopt;
        pos = {pos.group + 1, 1};
        if (plan.endOnNextGroup && portion.taken < plan.perDay && pos <= plan.last) {
            portion.last = pos;
            portion.endsOnNextGroup = true;
            break;
        }
    }
    return portion;
}

// What was studied since the last review day, told on the next one.
class ReviewSpan {
  public:
    void studied(UnitPos first, UnitPos last) {
        if (!m_first)
            m_first = first;
        m_last = last;
    }

    void writeOn(PortionWalk& walk, UnitTexts& texts, std::int32_t day) {
        if (!m_first)
            return;
        texts.reviewText(walk.openReview(day), *m_first, m_last);
        walk.closeReview();
        m_first.reset();
    }

  private:
    std::optional<UnitPos> m_first;
    UnitPos m_last;
};

} // namespace

void UnitTexts::reviewText(std::string& line, UnitPos first, UnitPos last) {
    startText(line, first);
    if (first != last)
        endText(line, first, last, false);
}

bool walkUnits(PortionWalk& walk, UnitTexts& texts, const UnitWalkPlan& plan) {
    checkPlan(texts, plan);
    walk.expectDays(expectedDays(texts, plan));
    UnitPos pos = plan.first;
    ReviewSpan review;
    // Past the last day wanted nothing more is kept, so the walk need not go on.
    while (pos <= plan.last && !walk.pastLastDay()) {
        if (walk.hasReviewDays()) {
            while (const auto day = walk.reviewDayBeforeStudy())
                review.writeOn(walk, texts, *day);
        }
        texts.beforeDay(walk, pos);
        std::string& line = walk.openDay();
        texts.startText(line, pos);
        const UnitPos first = pos;
        const auto portion = takePortion(walk, texts, plan, pos);
        if (!portion)
            return false;
        if (first != portion->last) {
            const bool cut = portion->taken < plan.perDay && !portion->endsOnNextGroup;
            texts.endText(line, first, portion->last, cut);
        }
        walk.closeDay();
        review.studied(first, portion->last);
        if (!texts.dayClosed(walk, portion->last))
            return false;
    }
    if (pos <= plan.last)
        walk.stopWithUnitsLeft();
    if (walk.hasReviewDays()) {
        if (const auto day = walk.reviewDayAfterStudy())
            review.writeOn(walk, texts, *day);
    }
    return true;
}

} // namespace darvona
