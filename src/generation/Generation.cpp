/*
 * Turns a study list into schedule lines. A visitor picks the calculator for the kind of book
 * value an entry holds and its unit, and passes it the entry's fields. A loop over the rows feeds
 * each entry through the visitor into one shared store. The loop sets which entry the next lines
 * belong to, bounds each walk by the entry's stop-after date, and uses resolved start days when
 * the plan has links. After each row it checks whether the run should stop. The single-day helper
 * reuses the visitor with a store of its own.
 */
#include "generation/Generation.h"

#include "calculators/Calculators.h"
#include "calendar/GregorianCalendar.h"
#include "generation/ResolvedStarts.h"
#include "plan/EntryIdentity.h"
#include "schedule/DisplayText.h"
#include "tables/TorahPortions.h"

#include <algorithm>

namespace darvona {
namespace {

// Hands each book's values to the calculator of its unit.
class Dispatch {
  public:
    // Keeps references to the context and the entry's schedule, so it must not outlive either.
    Dispatch(CalcContext& ctx, const TypedEntry& entry)
        : m_ctx(ctx), m_when(entry.schedule), m_stopAfter(entry.tracking.stopAfter) {}

    void operator()(const NoBookEntry&) const {}

    void operator()(const TorahEntry& e) const {
        if (!e.schedules())
            return;
        if (e.weekPortion()) {
            // The week's portion has no end of its own: the stop-after date is where it ends.
            HishuvParashatHashavua(m_ctx, m_when, m_stopAfter);
        } else if (e.byPortion()) {
            // A whole portion runs from its first verse to its last within the one book, and the
            // portion is passed on.
            const VersePoint start = PortionStart(e.book, e.portion);
            const VersePoint end = PortionEnd(e.book, e.portion);
            HishuvTora(m_ctx, m_when, e.book, start.chapter, start.verse, e.amount, e.book,
                       end.chapter, end.verse, e.portion);
        } else if (e.unit == TorahEntry::kVerses) {
            // Only the kStartAt option passes 0 for the end book; any other option ends at the
            // entry's own book.
            const int endSefer = e.option == TorahEntry::kStartAt ? 0 : e.book;
            HishuvTora(m_ctx, m_when, e.book, e.chapter, e.verse, e.amount, endSefer, 0, 0, 0);
        } else {
            // Chapters are bounded by the book for either limit option; any other option passes 0.
            const bool limited =
                e.option == TorahEntry::kLimitToBook || e.option == TorahEntry::kLimitToPortion;
            HishuvPerekTora(m_ctx, m_when, e.book, e.chapter, e.amount, limited ? e.book : 0);
        }
    }

    void operator()(const ProphetsEntry& e) const {
        if (!e.schedules())
            return;
        const bool neviim = e.collection == Book::Neviim;
        const int endSefer = e.option == ProphetsEntry::kLimitToBook ? e.book : 0;
        if (e.unit == ProphetsEntry::kVerses)
            (neviim ? HishuvNeviim : HishuvKtuvim)(m_ctx, m_when, e.book, e.chapter, e.verse,
                                                   e.amount, endSefer);
        else
            (neviim ? HishuvPerekNavi : HishuvPerekKtuvim)(m_ctx, m_when, e.book, e.chapter,
                                                           e.amount, endSefer);
    }

    void operator()(const MishnayotEntry& e) const {
        if (e.unit == MishnayotEntry::kByMishna)
            HishuvMishnaNEW(m_ctx, m_when, e.tractate, e.chapter, e.mishna, e.amount, e.limit);
        else if (e.unit == MishnayotEntry::kByChapter)
            HishuvPerekMishnaiot(m_ctx, m_when, e.tractate, e.chapter, e.amount, e.limit);
    }

    void operator()(const BavliEntry& e) const {
        if (!e.schedules())
            return;
        if (e.folios)
            HishuvBavli(m_ctx, m_when, e.tractate, e.position, e.amount, e.limit);
        else
            HishuvBavliAmud(m_ctx, m_when, e.tractate, e.position, e.amount, e.limit);
    }

    void operator()(const MishnaBeruraEntry& e) const {
        if (e.byPages()) {
            HishuvMBAmudim(m_ctx, m_when, e.volume, e.page, e.pagesPerDay);
            return;
        }
        const int topic = e.mode == MishnaBeruraEntry::kByTopic ? e.topic : 0;
        HishuvMishnaBrura(m_ctx, m_when, topic, e.siman, e.seif, e.seifimPerDay, e.topicNames,
                          e.partNames);
    }

    void operator()(const KitzurEntry& e) const {
        HishuvKShAruch(m_ctx, m_when, e.siman, e.seif, e.amount);
    }

    void operator()(const ChinuchEntry& e) const {
        HishuvChinuch(m_ctx, m_when, e.portion, e.mitzva, e.amount, e.onlyPortion(),
                      e.portionNames);
    }

  private:
    CalcContext& m_ctx;
    const StudySchedule& m_when;
    std::optional<std::int32_t> m_stopAfter;
};

} // namespace

void GenerateEntry(CalcContext& ctx, const TypedEntry& entry) {
    std::visit(Dispatch(ctx, entry), entry.values);
}

std::string PortionOnDay(const TypedEntry& entry, std::int32_t day, const PlanSettings& plan) {
    // A store and run of its own, with the day range closed on the one day, so the walk gives only
    // that day's lines.
    LineStore store;
    const RunContext run;
    CalcContext ctx{store, run, plan, DayRange{day, day}};
    GenerateEntry(ctx, entry);
    const LineStore::Ordered& lines = store.ordered(false);
    std::string text;
    // Review and other non-study lines are left out; the study texts are joined in the store's
    // order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == LineKind::Study)
            DisplayText(lines[i], false).appendTo(text);
    return text;
}

namespace {

std::optional<LineStore> Generate(const StudyList& list, const DayRange& days,
                                  const RunContext& run, const std::function<void(int)>& onEntry,
                                  const std::function<bool(int)>& wanted = {}) {
    LineStore store;
    CalcContext ctx{store, run, list.settings(), days};
    // Plans without links are walked as they stand, without a copy of each entry.
    const std::vector<std::int32_t> starts =
        HasLinks(list) ? ResolvedStartDays(list) : std::vector<std::int32_t>{};
    // onEntry is called before the wanted test, so a progress callback sees every row, walked or
    // not.
    for (int row = 0; row < list.ListCount(); ++row) {
        if (onEntry)
            onEntry(row);
        const TypedEntry& entry = list.entry(row);
        if (wanted && !wanted(row))
            continue;
        if (const std::optional<Book> book = entry.book()) {
            // Set before the walk so every line it adds carries this entry's identity and row.
            store.setEntry(IdentityOf(entry), row);
            // The context is shared by all rows, so the bound is set anew each time. Days ending
            // at 200 with a stop-after of 150 walk to 150; without a stop date they walk to 200.
            ctx.days.last = std::min(days.last, entry.tracking.stopAfter.value_or(days.last));
            if (starts.empty())
                GenerateEntry(ctx, entry);
            else
                GenerateEntry(ctx, WalkedEntry(list, row, starts));
            if (ctx.reachedLastDay)
                run.tell(Note{ErrorCode::EntryCutShort,
                              {std::to_string(row + 1), std::string(BookName(*book)),
                               FormatDateText(kLastDayNumber)}});
            // Cleared after each row so each note names only the entry that was cut short.
            ctx.reachedLastDay = false;
        }
        // Checked after each row, including rows without a book; a stopped run returns no store
        // rather than the rows so far.
        if (run.stop())
            return std::nullopt;
    }
    return store;
}

} // namespace

std::optional<LineStore> GenerateLines(const StudyList& list, const RunContext& run,
                                       const std::function<void(int)>& onEntry) {
    return Generate(list, DayRange{}, run, onEntry);
}

std::optional<LineStore> GenerateDays(const StudyList& list, const DayRange& days,
                                      const RunContext& run,
                                      const std::function<bool(int)>& wanted) {
    return Generate(list, days, run, {}, wanted);
}

} // namespace darvona
