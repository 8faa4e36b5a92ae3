#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/UnitWalk.h"
#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"

// Sefer HaChinuch mitzva by mitzva in the book's order: the weekly portions are the groups, the
// mitzvot of a portion its units.
namespace darvona {

namespace {

constexpr std::string_view kMitzvaWord = "מצוה ";

class ChinuchTexts : public UnitTexts {
  public:
    ChinuchTexts(int firstPortion, bool withNames)
        : m_firstPortion(firstPortion), m_withNames(withNames) {}

    int groupSize(int group) const override {
        const MitzvaRange range = ChinuchMitzvot(portion(group));
        return range.last - range.first + 1;
    }

    void startText(std::string& line, UnitPos first) override {
        line += kMitzvaWord;
        appendNamedMitzva(line, first);
    }

    // With the names the span is told portion by portion, each part named before its first
    // mitzva, also the part that goes on with a portion begun on an earlier day:
    // "מצוה (בא) כ"ב - כ"ג, (בשלח) כ"ד, (יתרו) כ"ה - כ"ו".
    void endText(std::string& line, UnitPos first, UnitPos last, bool) override {
        if (!m_withNames) {
            line += " - ";
            appendNumeral(line, mitzva(last));
            return;
        }
        for (int group = first.group; group <= last.group; ++group) {
            const UnitPos from = group == first.group ? first : UnitPos{group, 1};
            const UnitPos to = group == last.group ? last : UnitPos{group, groupSize(group)};
            if (group != first.group) {
                line += ", ";
                appendNamedMitzva(line, from);
            }
            if (to != from) {
                line += " - ";
                appendNumeral(line, mitzva(to));
            }
        }
    }

    // A review names no portions: it only recalls the span.
    void reviewText(std::string& line, UnitPos first, UnitPos last) override {
        line += kMitzvaWord;
        appendNumeral(line, mitzva(first));
        if (last != first) {
            line += " - ";
            appendNumeral(line, mitzva(last));
        }
    }

    bool groupLeft(PortionWalk& walk, int group) override {
        const int lastMitzva = ChinuchMitzvot(ChinuchPortionCount()).last;
        return walk.checkpoint(ProgressBars(ChinuchMitzvot(portion(group)).last, lastMitzva));
    }

  private:
    int portion(int group) const { return m_firstPortion + group; }
    int mitzva(UnitPos pos) const {
        return ChinuchMitzvot(portion(pos.group)).first + pos.unit - 1;
    }

    void appendNamedMitzva(std::string& line, UnitPos pos) const {
        if (m_withNames) {
            line += '(';
            line += ChinuchPortionName(portion(pos.group));
            line += ") ";
        }
        appendNumeral(line, mitzva(pos));
    }

    int m_firstPortion;
    bool m_withNames;
};

} // namespace

void HishuvChinuch(CalcContext& ctx, const StudySchedule& when, int StartParasha, int StartMitsva,
                   int MitsvotPDay, bool OnlyParasha, bool WithParashot) {
    PortionWalk walk(ctx, when, labels::kChinuch);
    ChinuchTexts texts(StartParasha, WithParashot);
    // Limited to one portion, the walk takes the whole portion, as the other books' limits do.
    const int lastGroup = OnlyParasha ? 0 : ChinuchPortionCount() - StartParasha;
    const UnitWalkPlan plan{{0, OnlyParasha ? 1 : StartMitsva},
                            {lastGroup, lastGroup < 0 ? 0 : texts.groupSize(lastGroup)},
                            MitsvotPDay};
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

} // namespace darvona
