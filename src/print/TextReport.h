#pragma once
#include <QString>
#include <QStringList>

// What one text report is: everything in which the text reports differ.
struct TextReportDesign {
    QString object;     // "PeopSearch": the error tags read "PeopSearch - PrintFrame"
    QString pageMethod; // "PrintPeopSearch": the page method's error tag
    int reportNo = 0;
    QString title;
    QString headings; // the heading line, fixed-width over the columns of the list
    float fontSize = 11;
    float lineHeight = 3.5f; // the lines stand lineHeight + 1 millimetres apart
    int linesPerPage = 50;
    int charsPerLine = 90;
    // True: the text is dealt onto page texts once, when it is given (SplitToPage); false: the
    // whole text is paged each time a page is drawn.
    bool splitToPages = true;
};

// The design of the reports held as fixed-width text, one line a row: every page has the same
// frame (the site name and today's date, the title, two rules and the heading line) over its
// lines in Courier New, bold. The page number shows only in the preview's page label.
//
// The report is registered under its report number for the preview's page calls while it exists.
class TextReport {
public:
    explicit TextReport(TextReportDesign design);
    ~TextReport();
    TextReport(const TextReport&) = delete;
    TextReport& operator=(const TextReport&) = delete;

    // The report's text, one line a row, each ended by gCrLf.
    void SetText(const QString& text);
    // The pages that hold lines, at least 1.
    int PageCount() const;
    // The page texts of a report dealt onto pages.
    const QStringList& Pages() const { return m_pages; }

    // The page method: draws page nPage1 (nPage2 is the same number) on gPrintTarget, counting
    // the pages at the first call of a preview.
    void PrintPage(int nPage1, int nPage2);

private:
    void PrintFrame(int nPage1, int nPage2);
    void PrintContents(int nPage);
    QString tag(const QString& method) const { return m_design.object + " - " + method; }

    TextReportDesign m_design;
    QString m_text;
    QStringList m_pages;
};

// Deals a text onto pages of linesPerPage lines, each line with its line break. A line longer than
// width counts as the pieces it is cut into (after the last blank, comma or colon within width
// characters, or after width characters) and each piece stands on a line of its own; when a page
// fills in the middle of a cut line, the rest of it begins the next page. A text that ends with a
// line break has no empty line after it. With blanksOnly a line is cut at its last blank only, as
// PrintMulString wraps it, for a text whose pages print it unchanged. Line breaks are taken as
// PrintedLineBreaks makes them.
QStringList SplitToPage(const QString& text, int width, int linesPerPage, bool blanksOnly = false);
