#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/NamedGroupTexts.h"
#include "tables/BavliTables.h"
#include "tables/PositionLabels.h"

#include <algorithm>

// The Talmud Bavli by folio and by page side: tractates are the groups, positions the units.
// A portion longer than a tractate runs on through the following tractates, each one it passes
// over entirely named in its end text.
namespace darvona {

namespace {

class BavliTexts : public NamedGroupTexts {
  public:
    explicit BavliTexts(int firstTractate) : m_firstTractate(firstTractate) {}

    int tractate(int group) const { return m_firstTractate + group; }

  protected:
    const std::string& groupName(int group) const override {
        return BavliTractateName(tractate(group));
    }

  private:
    int m_firstTractate;
};

class FolioTexts : public BavliTexts {
  public:
    FolioTexts(int firstTractate, int perDay) : BavliTexts(firstTractate), m_perDay(perDay) {}

    int groupSize(int group) const override { return BavliFolioCount(tractate(group)); }

    bool groupLeft(PortionWalk& walk, int) override {
        const std::int64_t count =
            static_cast<std::int64_t>(walk.dayNumber() - walk.startDayNumber()) * m_perDay;
        return walk.checkpoint(ProgressBars(count, BavliFolioTotal()));
    }

  protected:
    void appendUnitLabel(std::string& line, int unit) const override {
        appendBavliPositionLabel(line, unit, true);
    }

  private:
    int m_perDay;
};

class PageSideTexts : public BavliTexts {
  public:
    PageSideTexts(int firstTractate, int perDay, const StudySchedule& when)
        : BavliTexts(firstTractate), m_perDay(perDay), m_restDays(7 - when.studyDaysPerWeek()) {}

    int groupSize(int group) const override { return BavliPageSideCount(tractate(group)); }

    // This walk looks for a stop after every study day instead of after every tractate.
    bool groupLeft(PortionWalk&, int) override { return true; }

    bool dayClosed(PortionWalk& walk, UnitPos last) override {
        if (last.unit == groupSize(last.group))
            return walk.checkpoint();
        // The scale is every side of the Talmud × (1 + rest days ÷ 7), kept in whole numbers.
        const std::int64_t count = 7LL * (walk.dayNumber() - walk.startDayNumber()) * m_perDay;
        return walk.checkpoint(
            ProgressBars(count, std::int64_t{BavliPageSideTotal()} * (7 + m_restDays)));
    }

  protected:
    void appendUnitLabel(std::string& line, int unit) const override {
        appendBavliPositionLabel(line, unit, false);
    }

  private:
    int m_perDay;
    std::int64_t m_restDays;
};

void walkBavli(PortionWalk& walk, BavliTexts& texts, int StartMasechet, int StartDaf, int DapimPDay,
               int EndMasechet) {
    const int lastGroup = (EndMasechet == 0 ? BavliTractateCount() : EndMasechet) - StartMasechet;
    const UnitWalkPlan plan{
        {0, StartDaf}, {lastGroup, lastGroup < 0 ? 0 : texts.groupSize(lastGroup)}, DapimPDay};
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

} // namespace

void HishuvBavli(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartDaf,
                 int DapimPDay, int EndMasechet) {
    PortionWalk walk(ctx, when, labels::kBavli);
    walk.hideLabelOnStop();
    FolioTexts texts(StartMasechet, DapimPDay);
    walkBavli(walk, texts, StartMasechet, StartDaf, DapimPDay, EndMasechet);
}

void HishuvBavliAmud(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartDaf,
                     int DapimPDay, int EndMasechet) {
    PortionWalk walk(ctx, when, labels::kBavli);
    PageSideTexts texts(StartMasechet, DapimPDay, when);
    walkBavli(walk, texts, StartMasechet, StartDaf, DapimPDay, EndMasechet);
}

} // namespace darvona
