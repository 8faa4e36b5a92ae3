/*
 * Builds the Hebrew cell texts of one study-list row: the schedule's study days, start day, start
 * time and duration, then the book's name, then four book-specific columns made by visiting the
 * entry's variant with BookColumns. Each BookColumns overload formats one kind of entry and checks
 * positions against the book tables before naming them, so an out-of-range value leaves its name
 * empty. HebrewRowTexts pads the result to kEntryColumns, so a caller can index every column even
 * when the entry has no book.
 */
#include "window/StudyListRowTexts.h"

#include "calendar/GregorianCalendar.h"
#include "plan/Books.h"
#include "tables/BavliTables.h"
#include "tables/BookCollection.h"
#include "tables/HalachaTables.h"
#include "tables/MishnaTables.h"
#include "tables/PositionLabels.h"
#include "tables/TorahPortions.h"
#include "text/NewFunction.h"
#include "window/ControlHelpers.h"
#include "window/WeekdayBoxes.h"

namespace darvona {

namespace {

// Walks days 1 to kDaysInWeek in order and joins the letters of the studied days with commas; a
// schedule with no study day gives an empty string.
QString weekdayLetters(const StudySchedule& schedule) {
    QStringList days;
    for (int day = 1; day <= kDaysInWeek; ++day)
        if (schedule.studiesOn(day))
            days << weekdayLetter(day);
    return days.join(QLatin1Char(','));
}

// The name at a position of a table; empty outside it (values a unit does not use are not
// checked against the tables).
template <typename Name> QString nameAt(int position, int count, Name name) {
    // Positions are 1-based: with a count of 37, a position of 0 or 38 gives an empty string and
    // `name` is never called.
    return position >= 1 && position <= count ? fromUtf8(name(position)) : QString();
}

// " - מוגבל לסדר נשים": the order that holds the tractate, which ends the entry.
QString orderLimit(int tractate, int tractates, int (*orderOf)(int)) {
    // An out-of-range tractate gives an empty suffix, so `orderOf` is only asked about tractates
    // the table holds.
    if (tractate < 1 || tractate > tractates)
        return {};
    return QStringLiteral(" - מוגבל לסדר ") + fromUtf8(OrderName(orderOf(tractate)));
}

QString amountText(int amount) {
    return QString::number(amount);
}

// The four book columns of a row: what the entry starts by, the details of its start and
// limit, the amount per day and the unit's name.
struct BookColumns {
    // Gives no columns; HebrewRowTexts fills the missing ones with empty strings.
    QStringList operator()(const NoBookEntry&) const { return {}; }

    QStringList operator()(const BavliEntry& e) const {
        const QString label = fromUtf8(BavliPositionLabel(e.position, e.folios));
        const QString tractate = nameAt(e.tractate, BavliTractateCount(), BavliTractateName);
        QString startBy = tractate;
        QString details;
        // The option decides where the tractate goes. The daily cycle moves it into the details
        // beside the label and puts the cycle's name in the first column. Any other option leaves
        // the details empty.
        switch (e.option) {
        case BavliEntry::kStartAt:
            details = QStringLiteral("דף ") + label;
            break;
        case BavliEntry::kLimitToTractate:
            details = QStringLiteral("דף ") + label + QStringLiteral(" - מוגבל למסכת");
            break;
        case BavliEntry::kDailyCycle:
            startBy = QStringLiteral("דף היומי");
            details = tractate + QLatin1Char(' ') + label;
            break;
        case BavliEntry::kLimitToOrder:
            details = QStringLiteral("דף ") + label +
                      orderLimit(e.tractate, BavliTractateCount(), BavliOrderOf);
            break;
        default:
            break;
        }
        // `e.folios` chooses the unit's name here and, through BavliPositionLabel, how the
        // position above is labelled.
        return {startBy, details, amountText(e.amount),
                e.folios ? QStringLiteral("דפים") : QStringLiteral("עמודים")};
    }

    QStringList operator()(const MishnayotEntry& e) const {
        const bool byMishna = e.unit == MishnayotEntry::kByMishna;
        QString details = QStringLiteral("מסכת שלמה");
        // Options past kLimitToTractate carry a start chapter, and a start mishna when the unit is
        // mishnayot. For example, chapter 3 and mishna 2 become the two numerals joined by a
        // comma.
        if (e.option > MishnayotEntry::kLimitToTractate) {
            details = numeral(e.chapter, true);
            if (byMishna)
                details += QLatin1Char(',') + numeral(e.mishna, true);
        }
        if (e.option == MishnayotEntry::kLimitToOrder)
            details += orderLimit(e.tractate, MishnaTractateCount(), MishnaOrderOf);
        return {nameAt(e.tractate, MishnaTractateCount(), MishnaTractateName), details,
                amountText(e.amount),
                byMishna ? QStringLiteral("משניות") : QStringLiteral("פרקים")};
    }

    QStringList operator()(const MishnaBeruraEntry& e) const {
        const QStringList modes = {QStringLiteral("לפי נושא"), QStringLiteral("לפי סימנים"),
                                   QStringLiteral("לפי עמודים")};
        QString details;
        if (e.mode == MishnaBeruraEntry::kByTopic) {
            details = nameAt(e.topic, MishnaBeruraTopicCount(), MishnaBeruraTopicName);
        } else if (e.mode == MishnaBeruraEntry::kBySimanim) {
            // A siman outside the table leaves its number blank, but the seif is still shown.
            const QString siman = e.siman >= 1 && e.siman <= MishnaBeruraSimanCount()
                                      ? numeral(e.siman, true)
                                      : QString();
            details =
                QStringLiteral("סימן ") + siman + QStringLiteral(" סעיף ") + numeral(e.seif, true);
        } else if (e.byPages() && e.volume >= 1 && e.volume <= MishnaBeruraVolumeCount()) {
            details = QStringLiteral("חלק ") + numeral(e.volume, true) + QStringLiteral(" דף ") +
                      fromUtf8(MishnaBeruraPageLabel(e.volume, e.page));
        }
        // `mode - 1` indexes the three names. QStringList::value gives an empty string for any
        // other mode instead of reading past the list.
        return {modes.value(e.mode - 1), details, amountText(e.amount()),
                e.byPages() ? QStringLiteral("עמודים") : QStringLiteral("סעיפים")};
    }

    QStringList operator()(const TorahEntry& e) const {
        // The calendar gives each week its portion and its verses a day.
        if (e.weekPortion())
            return {QStringLiteral("פרשת השבוע"), QString(), QString(), QStringLiteral("פסוקים")};
        QString details = startPoint(e.chapter, e.verse, e.unit == TorahEntry::kVerses, e.option);
        // Limiting to a portion replaces the start point with the portion's name; an unknown book
        // or portion leaves only the word "פרשת".
        if (e.option == TorahEntry::kLimitToPortion) {
            const bool known = e.book >= 1 && e.book <= TorahBooks().bookCount() &&
                               e.portion >= 1 && e.portion <= PortionCount(e.book);
            details = QStringLiteral("פרשת ") +
                      (known ? fromUtf8(PortionName(e.book, e.portion)) : QString());
        }
        const QStringList units = {QStringLiteral("פסוקים"), QStringLiteral("פרקים"),
                                   QStringLiteral("עליות")};
        return {bookName(TorahBooks(), e.book), details, amountText(e.amount),
                units.value(e.unit - 1)};
    }

    QStringList operator()(const ProphetsEntry& e) const {
        const bool verses = e.unit == ProphetsEntry::kVerses;
        // Any collection other than Neviim is looked up among the Ktuvim books.
        const BookCollection& books = e.collection == Book::Neviim ? NeviimBooks() : KtuvimBooks();
        return {bookName(books, e.book), startPoint(e.chapter, e.verse, verses, e.option),
                amountText(e.amount), verses ? QStringLiteral("פסוקים") : QStringLiteral("פרקים")};
    }

    QStringList operator()(const KitzurEntry& e) const {
        // The siman serves both as the start-by cell and, with the seif, in the details.
        const QString siman = numeral(e.siman, true);
        return {siman,
                QStringLiteral("סימן ") + siman + QStringLiteral(" סעיף ") + numeral(e.seif, true),
                amountText(e.amount), QStringLiteral("סעיפים")};
    }

    QStringList operator()(const ChinuchEntry& e) const {
        const QString name = nameAt(e.portion, ChinuchPortionCount(), ChinuchPortionName);
        QString mitzva;
        if (e.portion >= 1 && e.portion <= ChinuchPortionCount())
            mitzva = numeral(ChinuchMitzvot(e.portion).first + e.mitzva - 1, true);
        // Limited to its portion, the entry studies all of it.
        const QString details =
            e.onlyPortion() ? QStringLiteral("פרשת ") + name
                            : QStringLiteral("פרשת ") + name + QStringLiteral(" מצוה ") + mitzva;
        return {QStringLiteral("פר' ") + name, details, amountText(e.amount),
                QStringLiteral("מצוות")};
    }

  private:
    static QString bookName(const BookCollection& books, int book) {
        // The table's name is trimmed of surrounding spaces; a book outside the collection gives
        // an empty name.
        return book >= 1 && book <= books.bookCount() ? fromUtf8(books.bookName(book)).trimmed()
                                                      : QString();
    }

    // "פרק <chapter>[ פסוק <verse>]", with the book limit when the option is not "start at".
    static QString startPoint(int chapter, int verse, bool withVerse, int option) {
        QString start = QStringLiteral("פרק ") + numeral(chapter, true);
        if (withVerse)
            start += QStringLiteral(" פסוק ") + numeral(verse, true);
        // The comparison uses TorahEntry::kStartAt for Prophets entries as well, so any other
        // option adds the book-limit text.
        if (option != TorahEntry::kStartAt)
            start += QStringLiteral(" - הגבלה לספר");
        return start;
    }
};

} // namespace

QStringList HebrewRowTexts(const TypedEntry& entry) {
    QStringList columns;
    if (const std::optional<Book> book = entry.book()) {
        const StudySchedule& when = entry.schedule;
        // The five common cells come first: the study-day letters, the start day, the start time,
        // the duration and the book's name. The four cells from BookColumns follow them.
        columns << weekdayLetters(when) << dayText(when.startDay)
                << fromUtf8(Minutes2Time(when.startMinutes))
                << fromUtf8(Minutes2Time(when.durationMinutes))
                << fromUtf8(std::string(BookName(*book)))
                << std::visit(BookColumns{}, entry.values);
    }
    // Five common cells and four book cells make kEntryColumns (9). An entry without a book gets
    // nine empty strings, so StudyListFrame can fill each column and overwrite the date column
    // without a range check.
    while (columns.size() < kEntryColumns)
        columns << QString();
    return columns;
}

} // namespace darvona
