#pragma once

#include "calculators/CalcContext.h"

#include <string>
#include <string_view>

// One calculator per book and unit. Each walks its book from the start point, gives every study
// day of the weekday mask the next portion, and hands one day line per study day to the store.
// A stop request seen at a checkpoint ends the walk and hands over nothing. A start date that is
// not a date throws std::invalid_argument; positions are expected inside their tables.
namespace darvona {

void HishuvTora(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                int StartPasuk, int PsukimPDay, int EndSefer, int EndPerek, int EndPasuk,
                int Parasha, std::string_view TimeStr, std::string_view During,
                std::string_view WeekDays);

void HishuvNeviim(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer, std::string_view TimeStr,
                  std::string_view During, std::string_view WeekDays);
void HishuvKtuvim(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer, std::string_view TimeStr,
                  std::string_view During, std::string_view WeekDays);

void HishuvPerekTora(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer, std::string_view TimeStr,
                     std::string_view During, std::string_view WeekDays);
void HishuvPerekNavi(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer, std::string_view TimeStr,
                     std::string_view During, std::string_view WeekDays);
void HishuvPerekKtuvim(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartPerek,
                       int PrakimPDay, int EndSefer, std::string_view TimeStr,
                       std::string_view During, std::string_view WeekDays);
void HishuvPerekMishnaiot(CalcContext& ctx, std::string_view StartDate, int StartMasechet,
                          int StartPerek, int PrakimPDay, int EndMasechet, std::string_view TimeStr,
                          std::string_view During, std::string_view WeekDays);

void HishuvMishnaNEW(CalcContext& ctx, std::string_view StartDate, int StartMasechet,
                     int StartPerek, int StartMishna, int MishnayotPDay, int EndMasechet,
                     std::string_view TimeStr, std::string_view During, std::string_view WeekDays);

void HishuvBavli(CalcContext& ctx, std::string_view StartDate, int StartMasechet, int StartDaf,
                 int DapimPDay, int EndMasechet, std::string_view TimeStr, std::string_view During,
                 std::string_view WeekDays);
void HishuvBavliAmud(CalcContext& ctx, std::string_view StartDate, int StartMasechet, int StartDaf,
                     int DapimPDay, int EndMasechet, std::string_view TimeStr,
                     std::string_view During, std::string_view WeekDays);

void HishuvMishnaBrura(CalcContext& ctx, std::string_view StartDate, int StartNose, int StartSiman,
                       int StartSeif, int SeifimPDay, std::string_view TimeStr,
                       std::string_view During, bool WithNosim, bool WithSfarim,
                       std::string_view WeekDays);
void HishuvMBAmudim(CalcContext& ctx, std::string_view StartDate, int StartSefer, int StartAmud,
                    int AmudimPDay, std::string_view TimeStr, std::string_view During,
                    std::string_view WeekDays);

void HishuvKShAruch(CalcContext& ctx, std::string_view StartDate, int StartSiman, int StartSeif,
                    int SeifimPDay, std::string_view TimeStr, std::string_view During,
                    std::string_view WeekDays);

// The Hebrew overview of the whole Mishna (orders, tractates, chapters, mishnayot).
std::string SikumKlaliMishnayot();

} // namespace darvona
