#pragma once

#include <cstdint>
#include <string>

// The 37 tractates of the Talmud Bavli in the order of the daily-folio cycle, and the cycle.
// Tractates are counted from 1; positions outside the table throw std::out_of_range.
namespace darvona {

int BavliTractateCount();
const std::string& BavliTractateName(int tractate);
int BavliFolioCount(int tractate);
int BavliPageSideCount(int tractate);
int BavliLastFolio(int tractate); // folio count + 1: every tractate starts at folio 2
int BavliFolioTotal();            // 2,711, also the length of the daily-folio cycle
int BavliPageSideTotal();         // 5,406

// The order (1-6, named as the orders of the Mishna) that holds a tractate, and the last
// tractate of an order.
int BavliOrderOf(int tractate);
int BavliOrderLastTractate(int order);

// Cycle day 0 to 2710 of the date with day number N.
int DafYomiCycleDay(std::int32_t N);

struct CyclePosition {
    int tractate = 0;      // from 1
    int folioPosition = 0; // from 1: folio position p is folio p + 1
};
CyclePosition DafYomiPosition(int cycleDay);

// Day number of the last day of the cycle that holds day N.
std::int32_t DafYomiCycleEnd(std::int32_t N);

} // namespace darvona
