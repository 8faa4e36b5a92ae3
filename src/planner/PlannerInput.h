#pragma once

#include "plan/Books.h"

#include <string>

// What the end-date planner reads from the main window at the moment of the click: the
// selections of the book panels, the two date texts, the weekday mask and the tolerance.
//
// Every Cmb... member is the 0-based index of the chosen item of that drop-down list (chapter
// index 0 is chapter 1, folio index 0 is the tractate's first folio); every Opt... member is the
// index of the chosen button of that option group. The defaults are the panels' start-up state.
namespace darvona {

struct BavliSelection {
    int CmbBavliMas = 0;
    int CmbBavliDaf = 0;
    int OptBavli = 0;    // 0 start at, 1 limit to the tractate, 2 daily-folio cycle
    int OptBavliDaf = 0; // 0 folios, 1 page sides
};

struct MishnayotSelection {
    int CmbMasechet = 0;
    int CmbPerek = 0;
    int CmbMishna = 0;
    int OptMishna = 1;    // 0 limit to the tractate, 1 start at
    int OptMishPerek = 0; // 0 mishnayot, 1 chapters
};

struct MishnaBeruraSelection {
    int CmbNosim = 0;
    int CmbSiman = 0;
    int CmbSeif = 0;
    int CmbMBSefer = 0;
    int CmbMBAmud = 0;
    int OptStartMB = 1; // 0 limit to the topic, 1 by simanim, 2 by pages
};

struct TorahSelection {
    int CmbSeferTora = 0;
    int CmbPerekTora = 0;
    int CmbPasukTora = 0;
    int CmbToraParasha = 0;
    int OptTora = 0;      // 0 start at, 1 limit to the book, 2 limit to the weekly portion
    int OptPerekTora = 0; // 0 verses, 1 chapters
};

// The Nevi'im and the Ketuvim panels have one layout: CmbSeferNavi / CmbSeferKtuvim,
// CmbPerekNavi / CmbPerekKtuvim, CmbPasukNavi / CmbPasukKtuvim, OptNavi / OptKtuvim and
// OptPerekNavi / OptPerekKtuvim.
struct ProphetsWritingsSelection {
    int CmbSefer = 0;
    int CmbPerek = 0;
    int CmbPasuk = 0;
    int OptLimit = 0; // 0 start at, 1 limit to the book
    int OptUnit = 0;  // 0 verses, 1 chapters
};

struct KitzurSelection {
    int CmbKSHASiman = 0;
    int CmbKSHASeif = 0;
};

// The book chosen in LstSfarim and the state of every panel; only the chosen book's panel is
// read.
struct PanelSelection {
    Book book = Book::Bavli;
    BavliSelection bavli;
    MishnayotSelection mishnayot;
    MishnaBeruraSelection mishnaBerura;
    TorahSelection torah;
    ProphetsWritingsSelection neviim;
    ProphetsWritingsSelection ktuvim;
    KitzurSelection kitzur;
};

// OptEndDate(0) and OptEndDate(1).
enum class ToleranceKind { Percent, Days };

struct Tolerance {
    ToleranceKind kind = ToleranceKind::Percent;
    int percent = 10; // TxtEndDatePercent
    int days = 5;     // TxtEndDateDays
};

struct EndDateRequest {
    PanelSelection panel;
    std::string startDate; // TxtDate, "DD/MM/YYYY"
    std::string endDate;   // TxtEndDate, same form
    // Seven characters, as the weekday mask of a study entry: character k is the digit k when
    // day k (1 = Sunday) is ticked, else "0".
    std::string weekDays = "1234567";
    Tolerance tolerance;
};

} // namespace darvona
