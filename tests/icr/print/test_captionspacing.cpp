#include "icrfixture.h"
#include "support/pdftext.h"

namespace {

// Neighbouring captions of the printed form stand apart: each ends before the next begins, or the
// next stands below it.
class CaptionSpacing : public ICRPrintTest {
protected:
    // The words of a caption (a run of words on one line, "SEQ." "#") on the page; its ends in
    // millimetres.
    struct Span {
        double left = 0, right = 0, top = 0, bottom = 0;
        bool found = false;
    };
    Span caption(int page, const QStringList& parts) const {
        for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
            bool match = true;
            for (qsizetype k = 0; k < parts.size() && match; ++k) {
                const PdfWord& w = words[i + k];
                match = w.page == page && w.text == parts[k] && std::abs(w.yMin - words[i].yMin) < 0.5;
            }
            if (match)
                return {words[i].xMin, words[i + parts.size() - 1].xMax, words[i].yMin, words[i].yMax, true};
        }
        return {};
    }
    void expectApart(const Span& first, const Span& next, const char* what) const {
        ASSERT_TRUE(first.found && next.found) << what;
        EXPECT_TRUE(first.right < next.left || first.bottom < next.top)
            << what << ": " << first.right << " mm ends, " << next.left << " mm begins";
    }
    QList<PdfWord> words;
};

TEST_F(CaptionSpacing, VictimNumberBeforeDD2701AndDescriptionTitlesBeforeTheNext) {
    drawEveryPage();
    const qint64 id = addReport();
    addPersons(id, "OOA");
    printToPdf(id);
    words = PdfWords(pdfPath());
    expectApart(caption(2, {"SEQ.", "#"}), caption(2, {"DD2701", "ISSUED"}), "page 2");
    for (const int page : {3, 5}) {
        const Span complexion = caption(page, {"COMPLEXION", "(Max", "2)"});
        const Span appearance = caption(page, {"APPEARANCE", "(Max", "3)"});
        const Span marks = caption(page, {"MARKS"});
        expectApart(complexion, appearance, "complexion");
        expectApart(appearance, marks, "appearance");
    }
}

} // namespace
