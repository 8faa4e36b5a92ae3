#pragma once

#include <QColor>
#include <QFont>

class QPaintDevice;

namespace darvona::print {

// The fonts, colours and measures of the printed pages. Lengths are in millimetres and turned
// into the device's dots with dots(); font sizes are in points, which every device honours.
class PrintStyle {
  public:
    explicit PrintStyle(const QPaintDevice& device);

    qreal dots(qreal millimetres) const { return millimetres * m_dotsPerMm; }
    qreal lineWidth() const { return dots(kRuleMm); }

    QFont title;      // the month in the page header
    QFont subtitle;   // the Hebrew months under it, the plan's name
    QFont footer;     // the page number
    QFont columnHead; // weekday names, the agenda's column captions
    QFont dayNumber;  // the Gregorian day in a month cell
    QFont cellNote;   // the Hebrew date and the festival in a month cell
    QFont cellLine;   // a line in a month cell
    QFont cellHeading;
    QFont tableText; // the agenda's cells
    QFont tableHeading;
    QFont tableNote; // the weekday and the festival in the agenda

    static constexpr qreal kMarginMm = 10;
    static constexpr qreal kHeaderMm = 15;
    static constexpr qreal kFooterMm = 6;
    static constexpr qreal kPaddingMm = 0.8;
    static constexpr qreal kRuleMm = 0.2;
    static constexpr qreal kReviewBarMm = 0.6;

    static inline const QColor kInk{0x20, 0x20, 0x20};
    static inline const QColor kGrid{0x80, 0x80, 0x80};
    static inline const QColor kMuted{0x60, 0x60, 0x60};
    static inline const QColor kFestival{0x9a, 0x1b, 0x1b};
    static inline const QColor kReview{0x1f, 0x4e, 0x8c};
    static inline const QColor kSabbath{0xfb, 0xf5, 0xe6};
    static inline const QColor kOutside{0xe4, 0xe4, 0xe4};
    static inline const QColor kBand{0xf3, 0xf3, 0xf3}; // an agenda day, a day outside the range

  private:
    qreal m_dotsPerMm;
};

} // namespace darvona::print
