#pragma once

#include "format/OutputOptions.h"
#include "print/PrintSchedule.h"
#include "schedule/LineStore.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace darvona {

class CommandHost;
class DateInput;
class ScheduleRun;

// The print command (MnuPrint, Ctrl+P): the plan's schedule over a range of days, as the month
// calendar or the agenda on A4 or Letter paper, shown page by page as it will come out. From it
// the user prints on a printer or saves a PDF file. One renderer draws the preview, the paper
// and the file, so they are one picture. The layout and paper chosen become the plan's.
class PrintPreview : public QDialog {
    Q_OBJECT
  public:
    // The range starts with the month of today, or of the plan's first day when that is later,
    // and runs three months.
    PrintPreview(CommandHost& host, ScheduleRun& saver, QWidget* parent);
    ~PrintPreview() override;

    // The pages as the preview shows them.
    int pageCount() const;
    // Prints the shown pages on the printer as it is set up; the print button asks the
    // printer dialog first. False when the printer could not be painted on.
    bool printOn(QPrinter& printer);

  private:
    void createControls();
    void applyTexts(bool english);
    void layoutChosen();
    // Generates the lines of the range in the boxes and shows their pages; while a date does
    // not read, or the range runs backwards (which a message says), the pages stay as they were.
    void rebuild();
    std::optional<DayRange> rangeInBoxes();
    bool fontsReady();
    void printOnPrinter();
    void saveFile();

    CommandHost& m_host;
    ScheduleRun& m_saver;
    OutputOptions m_options;
    LineStore m_store;
    DayRange m_range;
    print::PrintSchedule m_schedule;
    std::unique_ptr<QPrinter> m_previewPrinter;
    bool m_fontsMissing = false;

    QLabel* m_layoutLabel = nullptr;
    QComboBox* m_layout = nullptr;
    QLabel* m_paperLabel = nullptr;
    QComboBox* m_paper = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLineEdit* m_from = nullptr;
    QLabel* m_toLabel = nullptr;
    QLineEdit* m_to = nullptr;
    DateInput* m_fromInput = nullptr;
    DateInput* m_toInput = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QLabel* m_pages = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace darvona
