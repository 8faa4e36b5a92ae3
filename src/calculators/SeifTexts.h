#pragma once

#include "calculators/UnitWalk.h"

#include <string>

namespace darvona {

// Texts of the walks over simanim of seifim (Mishna Berura, Kitzur Shulchan Aruch): simanim are
// the groups and seifim the units; no book name. "siman<sep>seif", ending "-seif" in the same
// siman, " - siman<sep>seif" in another, and " - סי' siman<sep>seif" when the walk's last
// portion was cut short in another siman.
class SeifTexts : public UnitTexts {
  public:
    using SeifCount = int (*)(int siman);

    // volumeTags: mark the first siman numeral written in every Mishna Berura volume.
    SeifTexts(int firstSiman, SeifCount seifim, char separator, bool volumeTags);

    int siman(int group) const { return m_firstSiman + group; }

    int groupSize(int group) const override;
    void startText(std::string& line, UnitPos first) override;
    void endText(std::string& line, UnitPos first, UnitPos last, bool cut) override;
    void reviewText(std::string& line, UnitPos first, UnitPos last) override;

  private:
    void appendEnd(std::string& line, UnitPos first, UnitPos last, bool cut, bool tagged);
    void appendSimanAndSeif(std::string& line, UnitPos pos, bool tagged);

    int m_firstSiman;
    SeifCount m_seifim;
    char m_separator;
    bool m_volumeTags;
    int m_taggedVolume = 0;
};

} // namespace darvona
