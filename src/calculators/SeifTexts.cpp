/*
 * Writes siman and seif texts for the halacha walks: the siman number, the separator, then the
 * seif number. When volume tags are on, a volume tag comes first each time the walk reaches a
 * siman in a new volume. Study lines tag their start and, unless cut, their end. Review lines
 * never tag.
 */
#include "calculators/SeifTexts.h"

#include "calendar/Numerals.h"
#include "tables/HalachaTables.h"

namespace darvona {

SeifTexts::SeifTexts(int firstSiman, SeifCount seifim, char separator, bool volumeTags)
    : m_firstSiman(firstSiman), m_seifim(seifim), m_separator(separator), m_volumeTags(volumeTags) {
}

int SeifTexts::groupSize(int group) const {
    return m_seifim(siman(group));
}

void SeifTexts::startText(std::string& line, UnitPos first) {
    appendSimanAndSeif(line, first, true);
}

void SeifTexts::endText(std::string& line, UnitPos first, UnitPos last, bool cut) {
    // A cut end names the siman with סי' and carries no volume tag.
    appendEnd(line, first, last, cut, !cut);
}

void SeifTexts::reviewText(std::string& line, UnitPos first, UnitPos last) {
    appendSimanAndSeif(line, first, false);
    if (first != last)
        appendEnd(line, first, last, false, false);
}

void SeifTexts::appendEnd(std::string& line, UnitPos first, UnitPos last, bool cut, bool tagged) {
    // Within one siman the end is only '-' and the seif, with no spaces.
    if (first.group == last.group) {
        line += '-';
        appendNumeral(line, last.unit);
        return;
    }
    line += cut ? " - סי' " : " - ";
    appendSimanAndSeif(line, last, tagged);
}

void SeifTexts::appendSimanAndSeif(std::string& line, UnitPos pos, bool tagged) {
    const int number = siman(pos.group);
    if (tagged && m_volumeTags) {
        // A tag written anywhere, end texts included, holds until the walk enters a new volume.
        const int volume = VolumeOfSiman(number);
        // m_taggedVolume changes only when a tag is written.
        if (volume != m_taggedVolume) {
            line += "(ח\"";
            appendNumeral(line, volume, false);
            line += ") ";
            m_taggedVolume = volume;
        }
    }
    appendNumeral(line, number);
    line += m_separator;
    appendNumeral(line, pos.unit);
}

} // namespace darvona
