#pragma once

#include "calculators/CalcContext.h"
#include "plan/StudySchedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One calculator per book and unit. Each walks its book from the start point, gives every study
// day of the weekday mask the next portion, and hands one day line per study day to the store.
// A stop request seen at a checkpoint ends the walk and hands over nothing. Positions are
// expected inside their tables.
namespace darvona {

void HishuvTora(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                int StartPasuk, int PsukimPDay, int EndSefer, int EndPerek, int EndPasuk,
                int Parasha);

// In each week the portion read on its Sabbath (in the Land of Israel or outside it, by the
// plan), divided evenly by verses over the week's study days, to the end of the yearly reading
// cycle the entry starts in, or with a stop-after date through the cycles after it to that date.
void HishuvParashatHashavua(CalcContext& ctx, const StudySchedule& when,
                            std::optional<std::int32_t> stopAfter = std::nullopt);

void HishuvNeviim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer);
void HishuvKtuvim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                  int StartPasuk, int PsukimPDay, int EndSefer);

void HishuvPerekTora(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer);
void HishuvPerekNavi(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                     int PrakimPDay, int EndSefer);
void HishuvPerekKtuvim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartPerek,
                       int PrakimPDay, int EndSefer);
void HishuvPerekMishnaiot(CalcContext& ctx, const StudySchedule& when, int StartMasechet,
                          int StartPerek, int PrakimPDay, int EndMasechet);

void HishuvMishnaNEW(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartPerek,
                     int StartMishna, int MishnayotPDay, int EndMasechet);

void HishuvBavli(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartDaf,
                 int DapimPDay, int EndMasechet);
void HishuvBavliAmud(CalcContext& ctx, const StudySchedule& when, int StartMasechet, int StartDaf,
                     int DapimPDay, int EndMasechet);

void HishuvMishnaBrura(CalcContext& ctx, const StudySchedule& when, int StartNose, int StartSiman,
                       int StartSeif, int SeifimPDay, bool WithNosim, bool WithSfarim);
void HishuvMBAmudim(CalcContext& ctx, const StudySchedule& when, int StartSefer, int StartAmud,
                    int AmudimPDay);

void HishuvKShAruch(CalcContext& ctx, const StudySchedule& when, int StartSiman, int StartSeif,
                    int SeifimPDay);

// OnlyParasha: the whole of the start portion only; else from the start mitzva to the end of the
// book. WithParashot: name each portion a day's span enters.
void HishuvChinuch(CalcContext& ctx, const StudySchedule& when, int StartParasha, int StartMitsva,
                   int MitsvotPDay, bool OnlyParasha, bool WithParashot);

// The Hebrew overview of the whole Mishna (orders, tractates, chapters, mishnayot).
std::string SikumKlaliMishnayot();

} // namespace darvona
