#pragma once

#include <string>
#include <string_view>

// The six orders of the Mishna and its 63 tractates (flat positions 1 = ברכות ... 63 = עוקצים).
// Positions outside the table throw std::out_of_range, except the two order lookups, which give
// empty text for an order other than 1-6.
namespace darvona {

std::string OrderName(int order);
std::string OrderTractates(int order, bool names); // names text or chapter text as stored

int MishnaOrderCount();
// The order (1-6) that holds a tractate, and the last tractate of an order.
int MishnaOrderOf(int tractate);
int MishnaOrderLastTractate(int order);

int MishnaTractateCount();
const std::string& MishnaTractateName(int tractate);
int MishnaChapterCount(int tractate);
int MishnayotInChapter(int tractate, int chapter);
int MishnayotInTractate(int tractate);

// The summary tables: mishnayot per order and per tractate as the summary counts them.
std::string_view OrderTotalsTable();
std::string_view TractateTotalsTable();

} // namespace darvona
