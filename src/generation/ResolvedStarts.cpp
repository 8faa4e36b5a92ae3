#include "generation/ResolvedStarts.h"

#include "generation/LastStudyDay.h"
#include "plan/PlanLinks.h"

#include <algorithm>
#include <optional>

namespace darvona {

namespace {

class Resolver {
  public:
    explicit Resolver(const StudyList& list)
        : m_list(list), m_starts(static_cast<std::size_t>(list.ListCount())),
          m_state(m_starts.size(), State::Open) {}

    std::vector<std::int32_t> all() {
        for (int row = 0; row < m_list.ListCount(); ++row)
            start(row);
        return std::move(m_starts);
    }

  private:
    enum class State { Open, Resolving, Done };

    std::int32_t start(int row) {
        const auto at = static_cast<std::size_t>(row);
        if (m_state[at] == State::Done)
            return m_starts[at];
        const TypedEntry& entry = m_list.entry(row);
        m_starts[at] = entry.schedule.startDay;
        // A cycle found while resolving keeps the entry's own day.
        if (m_state[at] == State::Resolving)
            return m_starts[at];
        m_state[at] = State::Resolving;
        if (const std::optional<int> followed = FollowedRow(m_list, row)) {
            TypedEntry before = m_list.entry(*followed);
            before.schedule.startDay = start(*followed);
            if (const std::optional<std::int32_t> last =
                    LastStudyDay(before, m_list.settings().outsideIsrael))
                m_starts[at] = *last + 1;
        }
        m_state[at] = State::Done;
        return m_starts[at];
    }

    const StudyList& m_list;
    std::vector<std::int32_t> m_starts;
    std::vector<State> m_state;
};

} // namespace

std::vector<std::int32_t> ResolvedStartDays(const StudyList& list) {
    return Resolver(list).all();
}

TypedEntry WalkedEntry(const StudyList& list, int row, const std::vector<std::int32_t>& starts) {
    TypedEntry entry = list.entry(row);
    entry.schedule.startDay = starts[static_cast<std::size_t>(row)];
    return entry;
}

bool HasLinks(const StudyList& list) {
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.entry(row).tracking.follows)
            return true;
    return false;
}

} // namespace darvona
