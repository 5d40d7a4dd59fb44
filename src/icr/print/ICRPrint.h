#pragma once
#include "icr/print/icrpageplan.h"
#include "icr/print/narrativewrap.h"

#include <QColor>
#include <QString>
#include <functional>
#include <map>

class Recordset;

// The printing of one incident report as a facsimile of the form "OPNAV 5580/1" with its addendum
// sheets, the print half of the ICR list window: the page method of report 20 (PrintICR), the page
// plan, the title block, footer and incident number of the sheets, the narrative with its
// continuation sheet, and the remarks of a person. It holds the ICR print state that every page
// and block routine reads, under the names that the page routines use.
//
// Every position is in the ICR form grid: one unit is gICRRatio (192/318) millimetres, x to the
// right and y downwards from the top left corner of the printable area. A routine reports its own
// errors under its tag and returns; what it drew stays and the page goes on.
//
// Every page is drawn by the routines of its kind: the digit of a fixed page, or the first letter
// of a plan entry; SetPageRoutines replaces those of a kind. A kind without routines draws nothing.
class ICRPrint {
public:
    static constexpr int kReportNo = 20;
    static constexpr int kHelpID = 4398;

    // Registers PrintICR as the page method of report 20 while the object lives.
    ICRPrint();
    ~ICRPrint();
    ICRPrint(const ICRPrint&) = delete;
    ICRPrint& operator=(const ICRPrint&) = delete;

    // Shows the report of that IncidID in the print preview, modally: what the list's Print does once
    // the report's password has passed. Errors reach the caller; the ICR scaling is off afterwards.
    void PreviewICR(qint64 incidID);

    // The artwork of a kind of page, given the page number, and its data, given the report's row
    // and the page's plan entry (empty on the fixed pages).
    struct PageRoutines {
        std::function<void(int nPage)> frame;
        std::function<void(Recordset& rs, const PlanEntry& entry)> record;
    };
    void SetPageRoutines(QChar kind, PageRoutines routines);

    // The page method: draws page nPage1 of the report in gPrintRS (nPage2 is the same number).
    void PrintICR(int nPage1, int nPage2);
    // Builds the page plan of the report nPrintIncidID, whose row rs is; the page total (0 after an
    // error).
    int GetICRPage(Recordset& rs);
    // Collects the police officers and enclosures that page 4 has no room for.
    void GetRestData();
    // The narrative as it prints: the report's own, then the additional officers and enclosures,
    // always ending with a line break.
    QString PrintedNarrative(Recordset& rs) const;

    // Title block, 55 units tall, at the offset (x0, y0): the title s, or s and s1 on two lines.
    void PrintFrame_Title(float x0, float y0, const QString& s, const QString& s1, bool b);
    // The incident number and the report type mark of rs into the title block.
    void printIncident(Recordset& rs);
    // The incident number of rs down the right margin, reading downward.
    void PrintHead(Recordset& rs);
    // The footer of a page: s1 the page number as text, sPage the kind of the page.
    void PrintBottom(const QString& s1, const QString& sPage);

    // Narrative part np: part 0 on page 4, part k on the k-th continuation sheet.
    void PrintNarrative(Recordset& rs, int np);
    // Prints the lines of window np of the text wrapped at nCharPerline characters, at x X from y Y
    // downwards; Y ends below the last line printed.
    void PrintNaString(const QString& sSrc, float X, float& Y, int nCharPerline, int np);
    // The narrative continuation sheet's artwork, footer and frame.
    void PrintFramePageN(int nPage);
    void PrintFrameP5_Section1(float x0, float y0);

    // A person's remarks from (x, y) downwards in the current font, 11 units a line, broken at
    // the text's line breaks and wrapped at a blank within nCharPerline characters (or what fits
    // up to the frame's right edge, when less); at most nLines + 1 lines and none below the frame.
    // y moves down a line after each line printed but the text's very last.
    void PrintRemarks(const QString& sSrc, float x, float& y, int nCharPerline, int nLines);

    // The identity block of a person, 60 units tall: its artwork at the offset (x0, y0), and the
    // data of the tblPeople row rs into the block drawn at y0 height1 (x absolute). The fonts set
    // stay in force; a long work telephone leaves 8 points.
    void PeopleFrame(float x0, float y0);
    void PrintPeople(Recordset& rs, float height1);
    // Sequence number, category cross and DD2701 cross of a complainant, witness or sponsor, into
    // the category line whose cells begin at height1.
    void PrintPeopleType(Recordset& rs, float height1);
    // The crosses, Other texts and marks description of the tblPeopleDescription row rs, into the
    // suspect's description block 12 units below whose top height1 lies.
    void PrintDescription(Recordset& rs, float height1);

    // The victim identity block: the person block at y0 and under it the row of date and place of
    // birth and the sex, race, ethnicity and resident-status boxes, 87 units in all.
    void PrintFramePV_Section2(float x0, float y0);
    // Date and place of birth into the victim identity block drawn at y0 height1.
    void PrintPeople1(Recordset& rs, float height1);
    // The sex, race, ethnicity and resident-status crosses, the first row at height1, the sex column
    // at left1 + 11: in the victim layout, and in the suspect layout.
    void PrintSex(Recordset& rsdata, float left1, float height1);
    void PrintSex1(Recordset& rsdata, float left1, float height1);
    // The suspect's hair and eye colour, height, weight, date and place of birth, and alias.
    void PrintPeople2(Recordset& rs, float height1);

    // A suspect or arrestee of the tblPeople row rsdata into the suspect section whose top is
    // height1: type and number, involvement, identity, physical data, the bubbles of the offenses
    // the person is related to, and the description when there is one. Sets mPersonID.
    void PrintSuspect(Recordset& rsdata, float height1);

    // The arrestee-only block, 43 units tall: its artwork at (x0, y0), with "ARRESTEE" and "ONLY"
    // reading upward down its left strip, and the tblPeopleArrest row rs into the block at height1.
    void PrintFramePs_Section3(float x0, float y0);
    void PrintArrest(Recordset& rs, float height1);

    // The relationship boxes of a victim: the box index of a relationship code (25 for none), whether
    // a victim's tblPeopleOffense row rs holds other relationships than s, and the slots (0 to 9,
    // one digit each) holding s.
    static int Relation_i(const QString& s);
    bool PrintNumber_RelationShip(Recordset& rs, const QString& s);
    QString RelationShipMuilt(Recordset& rs, const QString& s);
    // Marks box i of the rows beginning at height1: the text stmp with flag, a cross without.
    void PrintRelationship(const QString& stmp, float height1, int i, bool flag);
    // Marks the relationship boxes of the victim mPersonID, the first row at height1: a cross for a
    // single relationship, else each box with the numbers of its suspects joined by commas.
    void PrintRelationshipBoxes(float height1);

    // The victim details block, 93 units tall: its artwork at the offset (x0, y0), and the victim of
    // the tblPeople row rs into the block whose first box row is height1 (y0 + 11.5): the victim
    // type, the incident's circumstances (two crosses at most), the relationship boxes and the
    // injuries. Sets mPersonID.
    void PrintFramePV_Section3(float x0, float y0);
    void PrintVictim1(Recordset& rs, float height1);

    // The victim of the tblPeople row rs into its number block at height1: number, DD2701 cross and
    // the bubbles of its offenses and suspects; page 2's layout above 100, the victim sheet's
    // otherwise. Sets mPersonID.
    void PrintVitim(Recordset& rs, float height1);

    // Page 1: the title block, Section I (administrative), Section II with the first complainant,
    // Section III with the offenses numbered 1 to 3, their locations, dates, weather and lighting.
    void PrintFramePage1(int nPage);
    void PrintRecord1(Recordset& rs);
    // Page 2: the vehicle, the first three property items by value and the drug entry, and Section V
    // with the first victim's number block and identity block.
    void PrintFramePage2(int nPage);
    void PrintRecord2(Recordset& rs);
    // Page 4: the arrestee-only block of the first suspect or arrestee (an arrestee with an arrest
    // row), police officers 1 and 2, the narrative area, enclosures 1 to 3, the reporting and
    // approving officials and the administrative disposition.
    void PrintFramePage4(int nPage);
    void PrintRecord4(Recordset& rs);

    // Page 3: the Section V heading and footer, the victim details, the Section VI witness or
    // sponsor, the Section VII suspect or arrestee with its description; and its data: the
    // report's first victim, witness (else sponsor) and arrestee (else suspect).
    void PrintFramePage3(int nPage);
    void PrintFrameP3_Section1(float x0, float y0);
    void PrintFrameP3_Section2(float x0, float y0);
    void PrintRecord3(Recordset& rs);
    // The suspect/arrestee block, 123 units tall from y0, with its heading bar (the heading centred
    // across the frame when b, else at the left, followed by the note), and the description block,
    // 113 units tall, under it.
    void PrintFrameP3_Section3(bool b, float x0, float y0, const QString& heading, const QString& note);
    void PrintFrameP3_Section3Desc(float x0, float y0);

    // The complainant, witness and sponsor sheet: four person slots; the persons that the plan
    // entry names fill the slots from the top.
    void PrintFramePageW(int nPage);
    void PrintFramePw_Section1(float x0, float y0, const QString& heading);
    void PrintFramePw_Section2(float x0, float y0);
    void PrintRecordC(Recordset& rs, const PlanEntry& entry);

    // The victim sheet: one victim, the one that the plan entry names, with its remarks.
    void PrintFramePageV(int nPage);
    void PrintFramePV_Section1(float x0, float y0);
    void PrintFramePV_Section4(float x0, float y0);
    void PrintRecordV(Recordset& rs, const PlanEntry& entry);

    // The suspect/arrestee sheet: one suspect or arrestee, the one that the plan entry names, with
    // its arrest data when it has an arrest row, and its remarks.
    void PrintFramePageS(int nPage);
    void PrintFramePs_Section4(float x0, float y0);
    void PrintRecordS(Recordset& rs, const PlanEntry& entry);

    // The offense sheet: offenses numbered 4 to 10 on the first sheet, 11 to 17 on the second and
    // so on, each in the row of its number; the table numbers the rows of the sheet's offenses.
    void PrintFramePageO(int nPage);
    void PrintFramePo_Section1(float x0, float y0);
    void PrintFramePo_Section2(float x0, float y0, int first);
    void PrintFramePo_Section3(float x0, float y0);
    void PrintFramePo_Section4(float x0, float y0);
    void PrintRecordO(Recordset& rs, const PlanEntry& entry);

    // The landscape property sheet (frame top 6 while it draws): property items 4 to 10 on the
    // first sheet, 11 to 17 on the second and so on, and the drug entry of the first offense.
    void PrintFramePageP(int nPage);
    void PrintFramePp_Title(float x0, float y0);
    void PrintFramePp_Section1(float x0, float y0);
    void PrintFramePp_Section2(float x0, float y0);
    void PrintFramePp_Section3(float x0, float y0);
    void PrintRecordP(Recordset& rs, const PlanEntry& entry);

    // The ICR print state.
    int nFrameTop = 8;  // top edge of the frame; the landscape sheet sets 6 while it draws
    QColor lHeadColor;  // fill of the heading bars
    QColor lTitleColor; // fill of the title boxes and other dark-grey areas
    int nCurPage = 0;   // the page being drawn
    QString sPageKind;  // first letter of its plan entry; empty on pages 1 to 4
    PagePlan sPagePlan; // entry k describes page k from 5 on
    qint64 nPrintIncidID = 0;
    int nLinesPage4 = 19;   // narrative lines on page 4
    int nLinesSheet = 48;   // narrative lines on a continuation sheet
    QString sAddOfficers;   // officers beyond the second, one a line
    QString sAddEnclosures; // enclosures beyond the third, one a line
    qint64 mPersonID = 0;   // the person whose block was printed last

private:
    void SetColors();
    void RegisterSheetRoutines();
    void DrawPage(int nPage);
    const PlanEntry& EntryOf(int nPage) const;

    std::map<QChar, PageRoutines> m_routines;
    NarrativeLineCache m_narrativeLines;
    // Counts the pages begun, so that a page that the turned paper drew anew is not drawn again.
    int m_pagesBegun = 0;
};
