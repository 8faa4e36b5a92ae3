/*
 * Builds the daily seif schedules of the Mishna Berura and of the Kitzur Shulchan Aruch by giving
 * each book its own SeifTexts subclass and handing a UnitWalkPlan to walkUnits. Each entry first
 * passes the simanim before its start with one checkpoint apiece, then walks from the start seif
 * to the last seif of its last siman. Both texts classes keep running state (the topic last
 * headed, the seifim counted) across calls from the walk, so one texts object serves exactly one
 * walk.
 */
#include "calculators/Calculators.h"

#include "calculators/BookLabels.h"
#include "calculators/ProgressScales.h"
#include "calculators/SeifTexts.h"
#include "tables/HalachaTables.h"

// The seif walks of the Mishna Berura (with topic headings and volume tags) and of the Kitzur
// Shulchan Aruch.
namespace darvona {

namespace {

class MishnaBeruraTexts : public SeifTexts {
  public:
    // WithSfarim becomes the base class's volume-tag flag, and ';' separates siman from seif.
    MishnaBeruraTexts(int firstSiman, int lastSiman, bool WithNosim, bool WithSfarim)
        : SeifTexts(firstSiman, &MishnaBeruraSeifim, ';', WithSfarim), m_lastSiman(lastSiman),
          m_headings(WithNosim) {}

    // A heading line before the first portion that begins in each topic.
    void beforeDay(PortionWalk& walk, UnitPos first) override {
        if (!m_headings)
            return;
        // Headings compare topics, not simanim, so consecutive days inside one topic share the
        // single heading written before the first of them.
        const int topic = TopicOfSiman(siman(first.group));
        if (topic == m_headedTopic)
            return;
        walk.writeHeading(MishnaBeruraTopicName(topic));
        m_headedTopic = topic;
    }

    // The label shows how far the finished siman lies toward the walk's last one.
    bool groupLeft(PortionWalk& walk, int group) override {
        // Example: a walk started at siman 1 that leaves group 9 reports siman 10 as
        // ProgressBars(9, m_lastSiman - 1).
        return walk.checkpoint(ProgressBars(siman(group) - 1, m_lastSiman - 1));
    }

  private:
    int m_lastSiman;
    bool m_headings;
    int m_headedTopic = 0;
};

class KitzurTexts : public SeifTexts {
  public:
    KitzurTexts(int firstSiman, int firstSeif)
        : SeifTexts(firstSiman, &KitzurSeifim, ',', false), m_firstSeif(firstSeif) {
        // The seifim of every siman before the start are counted as given, so the label measures
        // from the start of the book.
        for (int passed = 1; passed < firstSiman; ++passed)
            m_given += KitzurSeifim(passed);
    }

    bool groupLeft(PortionWalk& walk, int group) override {
        // The seifim before the start seif in the first siman were never walked and are left out.
        // Example: firstSeif 4 in a siman of 10 seifim adds 7.
        m_given += groupSize(group) - (group == 0 ? m_firstSeif - 1 : 0);
        return walk.checkpoint(ProgressBars(m_given, progress::KitzurSeifim()));
    }

  private:
    int m_firstSeif;
    std::int64_t m_given = 1; // the count starts at 1
};

// Simanim before the start are passed over, with a checkpoint each.
bool passSimanim(PortionWalk& walk, int StartSiman) {
    // Simanim run from 1, so StartSiman 1 passes none; a checkpoint returning false ends the entry
    // before any day is written.
    for (int siman = 1; siman < StartSiman; ++siman) {
        if (!walk.checkpoint())
            return false;
    }
    return true;
}

void walkSeifim(PortionWalk& walk, SeifTexts& texts, int StartSiman, int StartSeif, int lastSiman,
                int SeifimPDay, SeifTexts::SeifCount seifim) {
    if (!passSimanim(walk, StartSiman))
        return;
    // A start after lastSiman gives a negative group and unit 0, so plan.last lies before
    // plan.first, walkUnits writes no day, and seifim(lastSiman) is not called.
    const int lastGroup = lastSiman - StartSiman;
    const UnitWalkPlan plan{
        {0, StartSeif}, {lastGroup, lastGroup < 0 ? 0 : seifim(lastSiman)}, SeifimPDay};
    // finish runs only when no checkpoint asked to stop.
    if (walkUnits(walk, texts, plan))
        walk.finish();
}

} // namespace

void HishuvMishnaBrura(CalcContext& ctx, const StudySchedule& when, int StartNose, int StartSiman,
                       int StartSeif, int SeifimPDay, bool WithNosim, bool WithSfarim) {
    const int topics = MishnaBeruraTopicCount();
    // StartNose 0 or the last topic runs to the book's last siman; any other topic ends at that
    // topic's own last siman.
    const int lastSiman = StartNose == 0 || StartNose == topics ? MishnaBeruraSimanCount()
                                                                : TopicLastSiman(StartNose);
    PortionWalk walk(ctx, when, labels::kMishnaBerura);
    walk.hideLabelOnStop();
    MishnaBeruraTexts texts(StartSiman, lastSiman, WithNosim, WithSfarim);
    walkSeifim(walk, texts, StartSiman, StartSeif, lastSiman, SeifimPDay, &MishnaBeruraSeifim);
}

void HishuvKShAruch(CalcContext& ctx, const StudySchedule& when, int StartSiman, int StartSeif,
                    int SeifimPDay) {
    PortionWalk walk(ctx, when, labels::kKitzur);
    KitzurTexts texts(StartSiman, StartSeif);
    walkSeifim(walk, texts, StartSiman, StartSeif, KitzurSimanCount(), SeifimPDay, &KitzurSeifim);
}

} // namespace darvona
