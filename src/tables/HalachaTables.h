#pragma once

#include <string>

// Mishna Berura (697 simanim, 39 topics, 6 volumes with their page positions), Kitzur Shulchan
// Aruch (221 simanim) and Sefer HaChinuch (38 portions with their mitzvot). All positions count
// from 1; positions outside a table throw std::out_of_range.
namespace darvona {

int MishnaBeruraSimanCount();
int MishnaBeruraSeifim(int siman);

int MishnaBeruraTopicCount();
const std::string& MishnaBeruraTopicName(int topic);
int TopicFirstSiman(int topic);
int TopicLastSiman(int topic);
int TopicOfSiman(int siman);

int MishnaBeruraVolumeCount();
int VolumeLastSiman(int volume);
int VolumeOfSiman(int siman);
struct PageRange {
    int first = 0; // page position: folio (p + 1) / 2, side א when odd, ב when even
    int last = 0;
};
PageRange VolumePages(int volume);

int KitzurSimanCount();
int KitzurSeifim(int siman);

int ChinuchPortionCount();
const std::string& ChinuchPortionName(int portion);
struct MitzvaRange {
    int first = 0;
    int last = 0;
};
MitzvaRange ChinuchMitzvot(int portion);

} // namespace darvona
