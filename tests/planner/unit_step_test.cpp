/*
 * Checks StepUnits, which moves an entry's start on by a number of units across chapters,
 * tractates, simanim and books. It gives no entry when the step runs past the end or the entry
 * cannot be moved. Each case is checked against CountStudyUnits. Stepping by n must lower the
 * count by exactly n, and stepping by 0 must return the entry unchanged. Stepping one past the
 * whole count must fail.
 */
#include "planner/UnitStep.h"

#include "planner/StudyUnits.h"

#include <gtest/gtest.h>

namespace darvona {
namespace {

// Stepping on by n units leaves n fewer to study, across chapters, tractates, simanim and books;
// past the end, or for entries that cannot start inside their span, there is none.
TEST(UnitStep, StepsAcrossGroupsAndStopsAtTheEnd) {
    struct Case {
        const char* name;
        BookEntry entry;
        int units;
    };
    const Case cases[] = {
        {"folios into the next tractate", BavliEntry{1, 60, true, 2, 0, 1}, 5},
        {"page sides", BavliEntry{2, 3, false, 1, 0, 1}, 400},
        {"mishnayot across chapters", MishnayotEntry{1, 1, 4, 0, 2, MishnayotEntry::kByMishna}, 30},
        {"chapters of Mishna", MishnayotEntry{1, 9, 1, 0, 1, MishnayotEntry::kByChapter}, 3},
        {"Mishna Berura seifim", MishnaBeruraEntry{.siman = 1, .seif = 8}, 20},
        {"Mishna Berura pages", MishnaBeruraEntry{.volume = 1, .page = 3, .mode = 3}, 500},
        {"Torah verses into Shemot", TorahEntry{1, 50, 20, 3, 1, 1, TorahEntry::kVerses}, 10},
        {"Torah chapters", TorahEntry{1, 48, 1, 1, 1, 1, TorahEntry::kChapters}, 5},
        {"Nevi'im verses", ProphetsEntry{Book::Neviim, 1, 24, 30, 1, 1, ProphetsEntry::kVerses}, 9},
        {"Kitzur", KitzurEntry{1, 6, 2}, 9},
        {"Chinuch into the next portion", ChinuchEntry{4, 18, 1, false, 1}, 4},
    };
    for (const Case& c : cases) {
        const std::optional<BookEntry> stepped = StepUnits(c.entry, c.units);
        ASSERT_TRUE(stepped) << c.name;
        EXPECT_EQ(*CountStudyUnits(*stepped), *CountStudyUnits(c.entry) - c.units) << c.name;
        EXPECT_EQ(StepUnits(c.entry, 0), c.entry) << c.name;
        // The whole count plus one is the smallest step past the end.
        EXPECT_FALSE(StepUnits(c.entry, *CountStudyUnits(c.entry) + 1)) << c.name;
    }
    // An entry limited to its Torah portion and a Chinuch entry of only one portion give nothing
    // even for one step, and an entry with no book gives nothing even for none.
    EXPECT_FALSE(StepUnits(TorahEntry{5, 1, 1, 3, TorahEntry::kLimitToPortion, 1, 1}, 1));
    EXPECT_FALSE(StepUnits(ChinuchEntry{1, 1, 1, false, ChinuchEntry::kOnlyPortion}, 1));
    EXPECT_FALSE(StepUnits(NoBookEntry{}, 0));
}

} // namespace
} // namespace darvona
