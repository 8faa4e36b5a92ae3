/*
 * Lays out Mishna Berura study by printed pages, from a start volume and page to the end of the
 * last volume. PageTexts turns a group and unit into a volume number and an absolute page. It
 * writes a volume tag before the start page, and before an end page only when the portion crossed
 * into another volume. Through groupLeft it updates progress on leaving each volume.
 * HishuvMBAmudim sets up the walk and commits its lines only if walkUnits ran through.
 */
#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/ProgressScales.h"
#include "calculators/UnitWalk.h"
#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"
#include "tables/PositionLabels.h"

// The Mishna Berura by printed pages: volumes are the groups, pages the units. A portion still
// open when its volume ends closes on the next volume's first page, where the next portion
// starts again.
namespace darvona {

namespace {

class PageTexts : public UnitTexts {
  public:
    PageTexts(int firstVolume, int perDay) : m_firstVolume(firstVolume), m_perDay(perDay) {}

    int groupSize(int group) const override {
        const PageRange pages = VolumePages(volume(group));
        return pages.last - pages.first + 1;
    }

    void startText(std::string& line, UnitPos first) override {
        appendVolumeLabel(line, first.group);
        appendPageLabel(line, first);
    }

    void endText(std::string& line, UnitPos first, UnitPos last, bool) override {
        line += " - ";
        if (last.group != first.group)
            appendVolumeLabel(line, last.group);
        appendPageLabel(line, last);
    }

    // Progress is the number of calendar days since the entry's start times the pages a day, not
    // the pages actually passed. For example, 10 days at 2 pages a day show 20 of the fixed 1821.
    bool groupLeft(PortionWalk& walk, int) override {
        const std::int64_t count =
            static_cast<std::int64_t>(walk.dayNumber() - walk.startDayNumber()) * m_perDay;
        return walk.checkpoint(ProgressBars(count, progress::kMishnaBeruraPages));
    }

  private:
    int volume(int group) const { return m_firstVolume + group; }

    void appendVolumeLabel(std::string& line, int group) const {
        line += "ח\"";
        appendNumeral(line, volume(group), false);
        line += ' ';
    }

    void appendPageLabel(std::string& line, UnitPos pos) const {
        // Units count from 1 inside a volume, so unit 1 is the volume's first page.
        appendPageSideLabel(line, VolumePages(volume(pos.group)).first + pos.unit - 1, false);
    }

    int m_firstVolume;
    int m_perDay;
};

} // namespace

void HishuvMBAmudim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartAmud,
                    int AmudimPDay) {
    PortionWalk walk(ctx, when, labels::kMishnaBerura);
    PageTexts texts(StartSefer, AmudimPDay);
    // A start past the last volume makes lastGroup negative, which gives an end unit of 0.
    const int lastGroup = MishnaBeruraVolumeCount() - StartSefer;
    const UnitWalkPlan plan{{0, StartAmud},
                            {lastGroup, lastGroup < 0 ? 0 : texts.groupSize(lastGroup)},
                            AmudimPDay,
                            true};
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

} // namespace darvona
