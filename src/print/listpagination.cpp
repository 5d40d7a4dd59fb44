#include "print/listpagination.h"
#include "core/data/apperror.h"
#include "core/data/blanks.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "print/frmPrintPreview.h"
#include "print/pagetables.h"
#include "print/printstate.h"
#include "print/textwrap.h"
#include "print/vbround.h"

#include <cmath>

QString WrappedText(const QString& text) {
    QString result = text;
    while (result.endsWith(gCrLf))
        result = TrimBlanks(result.chopped(2));
    return result;
}

namespace {

// Lines of a page body of height H with line pitch lh, as the running height counts them.
int LinesPerBody(float H, float lh) {
    return int(std::floor((H - 1) / lh)) + 1;
}

class Paginator {
public:
    Paginator(float bodyHeight, const ListColumns& records)
        : H(bodyHeight), lh(gLineHeight), h(1 - gLineHeight), records(records) {}

    int run() {
        gPageBookmark[1] = 0;
        for (int record = 0; record < records.count; ++record) {
            if (records.column2)
                twoColumns(record);
            else
                oneColumn(record);
        }
        gPageRecords[page] = kAllRemainingRecords;
        return page;
    }

private:
    // Opens the page that follows a break before or inside `record`: the page before shows
    // `shown` records.
    void breakBefore(int record, int shown) {
        gPageRecords[page] = shown;
        page = NextTablePage(page);
        gPageBookmark[page] = record;
        gPageCarry1[page] = gPageCarry2[page] = gPageCarry3[page] = 0;
    }

    void oneColumn(int record) {
        const int lines = GetStringLines(records.column1(record), gCharsPerLine1);
        h = h + lines * lh;
        if (h <= H) {
            ++count;
            return;
        }
        const float overflow = float(h - H);
        if (overflow < lh || lines == 1) {
            // The record moves whole to the next page.
            breakBefore(record, std::max(count, 1));
            h = 1 - lh + lines * lh;
            count = 1;
            return;
        }
        int carry = VbRound(overflow / lh + 1);
        const bool startsHere = carry < lines;
        breakBefore(record, startsHere ? count + 1 : std::max(count, 1));
        // Carried lines that do not fit on one page fill whole pages first; each page takes up at
        // least what the page before could not show.
        const int perPage = LinesPerBody(H, lh);
        for (int k = 2; carry > perPage; ++k) {
            gPageCarry1[page] = carry;
            breakBefore(record, 1);
            carry = std::max(VbRound((h - H * k) / lh + 1), carry - perPage);
        }
        h = carry * lh + 1;
        gPageCarry1[page] = carry < lines ? carry : 0;
        count = 1;
    }

    void twoColumns(int record) {
        const int lines1 = GetStringLines(records.column1(record), gCharsPerLine1);
        const int lines2 = GetStringLines(records.column2(record), gCharsPerLine2);
        const int taller = std::max(lines1, lines2);
        const float before = h;
        h = h + taller * lh;
        if (h <= H) {
            ++count;
            return;
        }
        // Lines of each column that fall beyond the body height, counted from where the record starts.
        const int fitting = std::clamp(int(std::floor((H - before) / lh)), 0, taller);
        if (fitting == 0 || (lines1 <= 1 && lines2 <= 1)) {
            // Nothing of the record fits: it starts the next page whole, with its one-line cells,
            // and is split there when it is taller than that page.
            breakBefore(record, count);
            h = 1 - lh;
            count = 0;
            twoColumns(record);
            return;
        }
        int beyond1 = std::max(lines1 - fitting, 0);
        int beyond2 = std::max(lines2 - fitting, 0);
        breakBefore(record, count + 1);
        const int perPage = LinesPerBody(H, lh);
        while (std::max(beyond1, beyond2) > perPage) {
            setTwoColumnCarry(beyond1, beyond2, lines1, lines2);
            breakBefore(record, 1);
            beyond1 = std::max(beyond1 - perPage, 0);
            beyond2 = std::max(beyond2 - perPage, 0);
        }
        setTwoColumnCarry(beyond1, beyond2, lines1, lines2);
        // The page goes on below the taller of the two rests.
        h = 1 - lh + std::max(beyond1, beyond2) * lh;
        count = 1;
    }

    void setTwoColumnCarry(int beyond1, int beyond2, int lines1, int lines2) {
        gPageCarry2[page] = beyond1 + 1;
        gPageCarry3[page] = beyond2 + 1;
        const bool firstTaller = lines1 > lines2;
        const int value = firstTaller ? gPageCarry2[page] : gPageCarry3[page];
        gPageCarry1[page] = value == (firstTaller ? lines1 : lines2) ? value - 1 : value;
    }

    const float H;
    const float lh;
    float h;
    const ListColumns& records;
    int page = 1;
    int count = 0;
};

} // namespace

int PaginateList(int bodyHeight, int width1, int width2, const ListColumns& records) {
    try {
        if (records.count == 0)
            return 1;
        if (gCharWidth <= 0)
            throw AppError(11, "Division by zero");
        gCharsPerLine1 = VbRound(float(width1 / gCharWidth + 1));
        gCharsPerLine2 = VbRound(float(width2 / gCharWidth + 1));
        int pages = 1;
        if (records.column1) {
            Paginator paginator(float(bodyHeight), records);
            pages = paginator.run();
        } else {
            gPageBookmark[1] = 0;
            gPageRecords[1] = kAllRemainingRecords;
        }
        if (pages > 1)
            frmPrintPreview::EnableNextPage();
        return pages;
    } catch (...) {
        ReportError("Print - GetTotalPages");
        return 0;
    }
}

int GetTotalPages(int bodyHeight, int width1, int width2, const QString& field1, const QString& field2,
                  const TextPreparation& prepare) {
    try {
        if (!gPrintRS || gPrintRS->RecordCount() == 0)
            return 1;
        const Recordset& rs = *gPrintRS;
        auto column = [&rs, &prepare](const QString& field) -> std::function<QString(int)> {
            if (field.isEmpty())
                return {};
            const QStringList names = rs.FieldNames();
            const auto found = std::find_if(names.begin(), names.end(), [&](const QString& name) {
                return name.compare(field, Qt::CaseInsensitive) == 0;
            });
            const int index = int(found - names.begin());
            return [&rs, index, &prepare](int record) { return prepare(NullToEmpty(rs.ValueAt(record, index))); };
        };
        const int pages = PaginateList(bodyHeight, width1, width2, {rs.RecordCount(), column(field1), column(field2)});
        gPrintRS->MoveFirst();
        return pages;
    } catch (...) {
        ReportError("Print - GetTotalPages");
        return 0;
    }
}
