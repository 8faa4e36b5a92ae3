#include "planner/StudyUnits.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace darvona {
namespace {

// Each helper takes its panel's indexes and option buttons in the order the panel shows them.
PanelSelection bavli(int OptBavli, int OptBavliDaf, int CmbBavliMas, int CmbBavliDaf) {
    PanelSelection selection;
    selection.book = Book::Bavli;
    selection.bavli = {CmbBavliMas, CmbBavliDaf, OptBavli, OptBavliDaf};
    return selection;
}
PanelSelection mishnayot(int OptMishna, int OptMishPerek, int CmbMasechet, int CmbPerek,
                         int CmbMishna) {
    PanelSelection selection;
    selection.book = Book::Mishnayot;
    selection.mishnayot = {CmbMasechet, CmbPerek, CmbMishna, OptMishna, OptMishPerek};
    return selection;
}
PanelSelection mishnaBerura(int OptStartMB, int CmbNosim, int CmbSiman, int CmbSeif, int CmbMBSefer,
                            int CmbMBAmud) {
    PanelSelection selection;
    selection.book = Book::MishnaBerura;
    selection.mishnaBerura = {CmbNosim, CmbSiman, CmbSeif, CmbMBSefer, CmbMBAmud, OptStartMB};
    return selection;
}
PanelSelection torah(int OptTora, int OptPerekTora, int CmbSeferTora, int CmbPerekTora,
                     int CmbPasukTora, int CmbToraParasha) {
    PanelSelection selection;
    selection.book = Book::Torah;
    selection.torah = {CmbSeferTora,   CmbPerekTora, CmbPasukTora,
                       CmbToraParasha, OptTora,      OptPerekTora};
    return selection;
}
PanelSelection prophetsWritings(Book book, int OptLimit, int OptUnit, int CmbSefer, int CmbPerek,
                                int CmbPasuk) {
    PanelSelection selection;
    selection.book = book;
    (book == Book::Neviim ? selection.neviim : selection.ktuvim) = {CmbSefer, CmbPerek, CmbPasuk,
                                                                    OptLimit, OptUnit};
    return selection;
}
PanelSelection kitzur(int CmbKSHASiman, int CmbKSHASeif) {
    PanelSelection selection;
    selection.book = Book::Kitzur;
    selection.kitzur = {CmbKSHASiman, CmbKSHASeif};
    return selection;
}

// Expected counts are taken from the verified book tables, independently of the code.
TEST(CountStudyUnits, FromTheChosenStartToTheEndOrLimit) {
    struct Case {
        const char* what;
        PanelSelection selection;
        int units;
    };
    const Case cases[] = {
        {"Bavli, all folios", bavli(0, 0, 0, 0), 2711},
        {"Bavli, Berachot's folios", bavli(1, 0, 0, 0), 63},
        {"Bavli, Berachot's last folio", bavli(1, 0, 0, 62), 1},
        {"Bavli, Berachot's page sides", bavli(1, 1, 0, 0), 125},
        {"Bavli, page sides from Nidda's second", bavli(0, 1, 36, 1), 142},
        {"Bavli, the daily-folio cycle runs to the end", bavli(2, 0, 35, 0), 36 + 72},
        {"Mishnayot, all", mishnayot(1, 0, 0, 0, 0), 4188},
        {"Mishnayot, Berachot 3:4 limited", mishnayot(0, 0, 0, 2, 3), 57 - 13 - 3},
        {"Mishnayot, chapters of all", mishnayot(1, 1, 0, 0, 0), 525},
        {"Mishnayot, Uktzin from chapter 2", mishnayot(0, 1, 62, 1, 0), 2},
        {"Mishna Berura, by simanim", mishnaBerura(1, 0, 0, 0, 0, 0), 4171},
        {"Mishna Berura, last topic, siman 697 included", mishnaBerura(0, 38, 685, 0, 0, 0), 73},
        {"Mishna Berura, topic 2 from siman 10 seif 3", mishnaBerura(0, 1, 9, 2, 0, 0), 70 - 2},
        {"Mishna Berura, topic 2 with a siman outside it", mishnaBerura(0, 1, 0, 3, 0, 0), 93},
        {"Mishna Berura, every page", mishnaBerura(2, 0, 0, 0, 0, 0), 1807},
        {"Mishna Berura, pages of volumes 5 and 6", mishnaBerura(2, 0, 0, 0, 4, 0), 304 + 324},
        {"Mishna Berura, last page", mishnaBerura(2, 0, 0, 0, 5, 323), 1},
        {"Torah, all verses", torah(0, 0, 0, 0, 0, 0), 5846},
        {"Torah, Genesis from 6:1", torah(1, 0, 0, 5, 0, 0), 1533 - 138},
        {"Torah, Genesis 6:3 onwards", torah(0, 0, 0, 5, 2, 0), 5846 - 140},
        {"Torah, chapters from Exodus", torah(0, 1, 1, 0, 0, 0), 137},
        {"Torah, portion Noach up to 11:32", torah(2, 0, 0, 5, 8, 1), 153},
        {"Torah, portion Noach counts from its first verse", torah(2, 0, 0, 9, 0, 1), 153},
        {"Torah, portion Bereshit up to 6:8", torah(2, 0, 0, 0, 0, 0), 138 + 8},
        {"Torah, Exodus' last portion", torah(2, 0, 1, 37, 20, 10), 92},
        {"Torah, Deuteronomy's last portion", torah(2, 0, 4, 32, 0, 10), 29 + 12},
        {"Torah, chapters with a portion run to the book's end", torah(2, 1, 0, 5, 0, 1), 45},
        {"Prophets, Isaiah 1:1 to Malachi", prophetsWritings(Book::Neviim, 0, 0, 6, 0, 0), 4978},
        {"Prophets, chapters from Isaiah", prophetsWritings(Book::Neviim, 0, 1, 6, 0, 0), 233},
        {"Prophets, all", prophetsWritings(Book::Neviim, 0, 0, 0, 0, 0), 9294},
        {"Writings, all", prophetsWritings(Book::Ketuvim, 0, 0, 0, 0, 0), 8064},
        {"Writings, Psalms 119:170 limited", prophetsWritings(Book::Ketuvim, 1, 0, 0, 118, 169),
         7 + 328},
        {"Kitzur, all", kitzur(0, 0), 2765},
        {"Kitzur, from 80:1", kitzur(79, 0), 1675},
        {"Kitzur, 221:5", kitzur(220, 4), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountStudyUnits(c.selection), c.units) << c.what;
}

TEST(CountStudyUnits, RefusesWhatHasNoCount) {
    PanelSelection chinuch;
    chinuch.book = Book::Chinuch;
    EXPECT_THROW(CountStudyUnits(chinuch), std::invalid_argument);
    const PanelSelection outside[] = {
        torah(0, 0, 5, 0, 0, 0),
        torah(0, 0, 0, 0, 31, 0),
        torah(0, 1, 0, 50, 0, 0),
        torah(2, 0, 0, 0, 0, 12),
        bavli(0, 0, 0, 63),
        bavli(0, 1, 37, 0),
        mishnayot(1, 0, 0, 9, 0),
        mishnayot(1, 0, 0, 0, 5),
        mishnaBerura(1, 0, 697, 0, 0, 0),
        mishnaBerura(1, 0, 0, 9, 0, 0),
        mishnaBerura(2, 0, 0, 0, 0, 296),
        mishnaBerura(0, 39, 0, 0, 0, 0),
        kitzur(0, 7),
        kitzur(221, 0),
        kitzur(0, -1),
    };
    for (const PanelSelection& selection : outside)
        EXPECT_THROW(CountStudyUnits(selection), std::out_of_range);
}

} // namespace
} // namespace darvona
