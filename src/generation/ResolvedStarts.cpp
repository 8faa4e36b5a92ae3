#include "generation/ResolvedStarts.h"

#include "generation/LastStudyDay.h"
#include "plan/PlanLinks.h"

#include <algorithm>
#include <optional>

namespace darvona {

namespace {

// Each row's start, from the rows it follows: a chain is walked to its head first, without
// recursion, since a plan may hold a chain of any length.
class Resolver {
  public:
    explicit Resolver(const StudyList& list)
        : m_list(list), m_followed(FollowedRows(list)),
          m_starts(static_cast<std::size_t>(list.ListCount())),
          m_state(m_starts.size(), State::Open) {}

    std::vector<std::int32_t> all() {
        std::vector<int> chain;
        for (int row = 0; row < m_list.ListCount(); ++row) {
            chain.clear();
            // Down the links to a row resolved, to the head of the chain or round a cycle.
            for (int at = row; at >= 0 && m_state[index(at)] == State::Open;
                 at = m_followed[index(at)]) {
                m_state[index(at)] = State::Resolving;
                chain.push_back(at);
            }
            // Back up, each from the one it follows; a cycle keeps the entries' own days.
            for (auto at = chain.rbegin(); at != chain.rend(); ++at)
                resolve(*at);
        }
        return std::move(m_starts);
    }

  private:
    enum class State { Open, Resolving, Done };

    static std::size_t index(int row) { return static_cast<std::size_t>(row); }

    void resolve(int row) {
        m_starts[index(row)] = m_list.entry(row).schedule.startDay;
        const int followed = m_followed[index(row)];
        if (followed >= 0 && m_state[index(followed)] == State::Done) {
            TypedEntry before = m_list.entry(followed);
            before.schedule.startDay = m_starts[index(followed)];
            if (const std::optional<std::int32_t> last =
                    LastStudyDay(before, m_list.settings().outsideIsrael))
                m_starts[index(row)] = *last + 1;
        }
        m_state[index(row)] = State::Done;
    }

    const StudyList& m_list;
    std::vector<int> m_followed;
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

void RemoveKeepingFollowers(StudyList& list, int row) {
    const std::vector<std::int32_t> starts = ResolvedStartDays(list);
    const std::vector<int> followed = FollowedRows(list);
    for (int other = 0; other < list.ListCount(); ++other) {
        if (other == row || followed[static_cast<std::size_t>(other)] != row)
            continue;
        TypedEntry follower = list.entry(other);
        follower.schedule.startDay = starts[static_cast<std::size_t>(other)];
        follower.tracking.follows.reset();
        list.replace(other, std::move(follower));
    }
    list.RemoveItem(row);
}

} // namespace darvona
