#pragma once

#include "calculators/UnitWalk.h"

#include <string>

namespace darvona {

// Texts of the walks whose groups are named books or tractates and whose units are chapters,
// folios or page sides: "name label", and at the end " - label", or " - name label" in another
// group, with " - name" first for every group the portion passes over entirely.
class NamedGroupTexts : public UnitTexts {
  public:
    void startText(std::string& line, UnitPos first) override;
    void endText(std::string& line, UnitPos first, UnitPos last, bool cut) override;

  protected:
    virtual const std::string& groupName(int group) const = 0;
    virtual void appendUnitLabel(std::string& line, int unit) const = 0;
};

} // namespace darvona
