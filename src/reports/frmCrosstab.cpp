#include "reports/frmCrosstab.h"
#include "core/data/clock.h"
#include "core/data/errorreport.h"
#include "core/data/general.h"
#include "core/data/state.h"
#include "core/security/sitedata.h"
#include "core/ui/frmMsgBox.h"
#include "core/ui/help.h"
#include "core/ui/picturebutton.h"
#include "core/ui/twips.h"
#include "core/ui/windowroutines.h"
#include "print/PrinterTarget.h"
#include "print/directprint.h"
#include "reports/crosstabtext.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QValueAxis>

namespace {

const QString kTag = QStringLiteral("Crosstab - ");

QFrame* Panel(QWidget* parent, const QString& name, int x, int y, int w, int h) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Twips(x), Twips(y), Twips(w), Twips(h));
    return frame;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(x), Twips(y), Twips(w), Twips(255));
    return label;
}

// Boxes named as the window's arrays (chkCrossRow_3), one under the other.
CheckBoxGroup Boxes(QWidget* parent, const QString& name, const QStringList& captions, int x, int y, int w) {
    CheckBoxGroup group;
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], parent);
        box->setObjectName(QString("%1_%2").arg(name).arg(i));
        box->setGeometry(Twips(x), Twips(y + 285 * i), Twips(w), Twips(255));
        group.append(box);
    }
    return group;
}

int Ticked(const CheckBoxGroup& boxes, int last) {
    for (int i = 0; i <= last && i < boxes.size(); ++i) {
        if (boxes[i]->isChecked())
            return i;
    }
    return -1;
}

} // namespace

frmCrosstab::frmCrosstab(QWidget* parent) : QWidget(parent) {
    setObjectName("frmCrosstab");
    setWindowTitle("Crosstab Statistical Report");
    picAdd = Panel(this, "picAdd", 0, 0, 8400, 6000);
    auto* lblMar = Label(picAdd, "lblMar_12",
                         "Use this form to run statistics on the ICRs currently stored in VORNA.              "
                         "Specify the column and row headings that you want.  ",
                         120, 120, 8160);
    lblMar->setWordWrap(true);
    lblMar->setFixedHeight(Twips(480));
    QStringList captions;
    for (int d = 0; d < 10; ++d)
        captions << CrosstabCaption(d);
    Label(picAdd, "lblRow", "Rows", 240, 720, 1800);
    chkCrossRow = Boxes(picAdd, "chkCrossRow", captions, 240, 1000, 1800);
    Label(picAdd, "Label1", "Columns", 2280, 720, 1800);
    chkCrossCol = Boxes(picAdd, "chkCrossCol", captions.mid(0, 8), 2280, 1000, 1800);

    const QStringList digits = {"First digit", "First 2 digits", "All 3 digits"};
    lblGrouping = Label(picAdd, "lblLocation", "", 4440, 720, 3600);
    fraLocation = Panel(picAdd, "fraLocation", 4440, 1000, 2400, 1000);
    chkCrossLocation = Boxes(fraLocation, "chkCrossLocation", digits, 120, 120, 2100);
    fraCrime = Panel(picAdd, "fraCrime", 4440, 1000, 2400, 1000);
    chkCrossCrime = Boxes(fraCrime, "chkCrossCrime", digits, 120, 120, 2100);
    fraDate = Panel(picAdd, "fraDate", 4440, 1000, 2400, 1000);
    chkCrossDate = Boxes(fraDate, "chkCrossDate", {"Daily", "Weekly", "Monthly"}, 120, 120, 2100);
    fraTime = Panel(picAdd, "fraTime", 4440, 1000, 2400, 1000);
    chkCrossTime = Boxes(fraTime, "chkCrossTime", {"1 hour", "3 hour", "6 hour"}, 120, 120, 2100);
    lblReport = Label(picAdd, "lblReport", "Report type", 4440, 720, 2400);
    fraRptType = Panel(picAdd, "fraRptType", 4440, 1000, 2400, 2200);
    chkCrossReport = Boxes(fraRptType, "chkCrossReport",
                           {"Suspects", "Victims", "Complainants", "Witnesses", "Sponsors", "Officers", "All People"},
                           120, 120, 2100);
    // The scope and the buttons stand below the person-type panel in its lowest place.
    auto* frame1 = Panel(picAdd, "Frame1", 240, 4600, 5400, 700);
    chkCross =
        Boxes(frame1, "chkCross", {"Use all ICRs", "Limit statistics to currently \"marked\" records"}, 120, 60, 5100);
    chkCross[0]->setChecked(true);
    cmdBegin = MakePictureButton(picAdd, "cmdBegin", ButtonFace::OK);
    cmdCancel = MakePictureButton(picAdd, "cmdCancel", ButtonFace::Cancel);
    cmdHelp1 = MakePictureButton(picAdd, "cmdHelp1", ButtonFace::Help);
    cmdBegin->setGeometry(Twips(1200), Twips(5400), Twips(1215), Twips(435));
    cmdHelp1->setGeometry(Twips(3600), Twips(5400), Twips(1215), Twips(435));
    cmdCancel->setGeometry(Twips(6000), Twips(5400), Twips(1215), Twips(435));

    fraResult = Panel(this, "fraResult", 0, 0, 8400, 6000);
    auto* title = Label(fraResult, "lblResult", "Report Result", 120, 60, 3000);
    title->setFont(QFont(title->font().family(), title->font().pointSize(), QFont::Bold));
    txtResult = new QPlainTextEdit(fraResult);
    txtResult->setObjectName("txtResult");
    txtResult->setReadOnly(true);
    txtResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResult->setFont(QFont("Courier New", 9));
    txtResult->setGeometry(Twips(120), Twips(360), Twips(8160), Twips(4300));
    lblMessage = new QLabel(fraResult);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFont(QFont("Courier New", 9));
    lblMessage->setWordWrap(true);
    lblMessage->setGeometry(Twips(120), Twips(360), Twips(8160), Twips(1200));
    Graph1 = new QChartView(fraResult);
    Graph1->setObjectName("Graph1");
    Graph1->setGeometry(txtResult->geometry());
    Graph1->hide();
    auto* frame3 = Panel(fraResult, "Frame3", 120, 4740, 3600, 1100);
    Label(frame3, "Label3", "Graphing ", 120, 60, 1000);
    cmbGraph = new QComboBox(frame3);
    cmbGraph->setObjectName("cmbGraph");
    cmbGraph->setGeometry(Twips(1200), Twips(60), Twips(2280), Twips(315));
    chkGraph = Boxes(frame3, "chkGraph", {"Use row data", "Use column data"}, 120, 420, 3300);
    cmdBar = new QPushButton("Bar", fraResult);
    cmdBar->setObjectName("cmdBar");
    cmdPie = new QPushButton("Pie", fraResult);
    cmdPie->setObjectName("cmdPie");
    cmdPrint = new QPushButton("Print", fraResult);
    cmdPrint->setObjectName("cmdPrint");
    cmdQuit = new QPushButton("Back", fraResult);
    cmdQuit->setObjectName("cmdQuit");
    cmdHelp = MakePictureButton(fraResult, "cmdHelp", ButtonFace::Help);
    int x = 3900;
    for (QPushButton* button : {cmdBar, cmdPie, cmdPrint, cmdQuit, cmdHelp}) {
        button->setGeometry(Twips(x), Twips(5100), Twips(840), Twips(435));
        x += 900;
    }
    fraResult->hide();
    fraResult->setEnabled(false);

    ConnectGroup(chkCrossRow, 9, [this](int i) { AfterClick_Row(i); });
    ConnectGroup(chkCrossCol, 7, [this](int i) { AfterClick_Col(i); });
    ConnectGroup(chkCrossLocation, 2, [this](int i) { AfterClick_Grouping(kCrossLocation, i); });
    ConnectGroup(chkCrossCrime, 2, [this](int i) { AfterClick_Grouping(kCrossCrime, i); });
    ConnectGroup(chkCrossDate, 2, [this](int i) { AfterClick_Grouping(kCrossDate, i); });
    ConnectGroup(chkCrossTime, 2, [this](int i) { AfterClick_Grouping(kCrossTime, i); });
    ConnectGroup(chkCrossReport, 6, [this](int i) { AfterClick_Report(i); });
    ConnectGroup(chkCross, 1, [this](int) { AfterClick_Scope(); });
    ConnectGroup(chkGraph, 1, [this](int i) { chkGraph_Click(i); });
    connect(cmdBegin, &QPushButton::clicked, this,
            [this] { Guarded(kTag + "cmdBegin_Click", [this] { cmdBegin_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseForm(this); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { SetHelpID(m_helpId); });
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { SetHelpID(m_helpId); });
    connect(cmdBar, &QPushButton::clicked, this,
            [this] { Guarded(kTag + "CreateGraph", [this] { CreateGraph(false); }); });
    connect(cmdPie, &QPushButton::clicked, this,
            [this] { Guarded(kTag + "CreateGraph", [this] { CreateGraph(true); }); });
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { Guarded(kTag + "cmdPrint_Click", [this] { cmdPrint_Click(); }); });

    Guarded(kTag + "Form_Load", [this] {
        ShowStatus("");
        for (int d : {kCrossAge, kCrossRace, kCrossSex})
            m_headings[size_t(d)] = FixedHeadings(d);
    });
    setMinimumSize(picAdd->width() + Twips(200), picAdd->height() + Twips(400));
    resize(minimumSize());
}

frmCrosstab::~frmCrosstab() = default;

void frmCrosstab::ConnectGroup(const CheckBoxGroup& group, int last, const std::function<void(int)>& handling) {
    for (int i = 0; i < group.size(); ++i) {
        connect(group[i], &QCheckBox::clicked, this, [this, group, last, i, handling] {
            Guarded(kTag + group[i]->objectName().section('_', 0, 0) + "_Click", [&] {
                OnlyOne(group, i, last);
                if (group[i]->isChecked())
                    handling(i);
            });
        });
    }
}

QFrame* frmCrosstab::GroupingPanel(int dimension) const {
    switch (dimension) {
    case kCrossLocation:
        return fraLocation;
    case kCrossCrime:
        return fraCrime;
    case kCrossDate:
        return fraDate;
    case kCrossTime:
        return fraTime;
    default:
        return nullptr;
    }
}

CheckBoxGroup frmCrosstab::GroupingBoxes(int dimension) const {
    switch (dimension) {
    case kCrossLocation:
        return chkCrossLocation;
    case kCrossCrime:
        return chkCrossCrime;
    case kCrossDate:
        return chkCrossDate;
    default:
        return chkCrossTime;
    }
}

void frmCrosstab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized())
        return;
    const int left = (width() - picAdd->width()) / 2;
    const int top = std::max(0, (height() - picAdd->height()) / 2 - Twips(200));
    picAdd->move(left, top);
    fraResult->move(left, top);
    if (m_firstDisplay) {
        m_firstDisplay = false;
        Guarded(kTag + "Form_Resize", [this] { FirstDisplay(); });
    }
    if (fraResult->isVisible())
        fraResult->raise();
}

void frmCrosstab::FirstDisplay() {
    chkCross[1]->setEnabled(GetMarked());
    chkCrossCol[kCrossLocation]->setChecked(true);
    AfterClick_Col(kCrossLocation);
    chkCrossRow[kCrossCrime]->setChecked(true);
    OnlyOne(chkCrossRow, kCrossCrime, 9);
    AfterClick_Row(kCrossCrime);
}

void frmCrosstab::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1)
        SetHelpID(m_helpId);
    else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cmdCancel->isEnabled())
        cmdCancel->click();
    else
        QWidget::keyPressEvent(event);
}

void frmCrosstab::closeEvent(QCloseEvent* event) {
    SetHelpID(1000);
    QWidget::closeEvent(event);
}

// Keeps one box of the group ticked, the first when none is; the callers build what the box
// stands for themselves.
void frmCrosstab::SetSub(const CheckBoxGroup& boxes, int last) {
    if (Ticked(boxes, last) < 0)
        boxes[0]->setChecked(true);
}

void frmCrosstab::AfterClick_Row(int index) {
    m_choice.rowDimension = index;
    for (int d = 0; d < chkCrossCol.size(); ++d)
        chkCrossCol[d]->setEnabled(d != index);
    MakeInVisible();
    if (GroupingPanel(index)) {
        SetSub(GroupingBoxes(index), 2);
        BuildHeadings(index, false);
    } else if (index == kCrossUicCase) {
        BuildHeadings(index, false);
    } else {
        SetSub(chkCrossReport, 6);
    }
    m_choice.reportType = GetRptType();
    if (index == kCrossRank || index == kCrossUicInd)
        BuildHeadings(index, false);
    SetRowCol(index, false);
    m_rowLabel = CrosstabCaption(index);
}

void frmCrosstab::AfterClick_Col(int index) {
    m_choice.columnDimension = index;
    for (int d = 0; d < chkCrossRow.size(); ++d)
        chkCrossRow[d]->setEnabled(d != index);
    m_columnLabel = CrosstabCaption(index);
    if (Ticked(chkCrossRow, 9) < 0) {
        chkCrossRow[kCrossLocation]->setChecked(true);
        AfterClick_Row(kCrossLocation);
    }
    MakeInVisible();
    if (IsPersonDimension(index))
        SetSub(chkCrossReport, 6);
    BuildHeadings(index, true);
    SetRowCol(index, true);
}

void frmCrosstab::AfterClick_Grouping(int dimension, int) {
    BuildHeadings(dimension, false);
    SetRowCol(dimension, false);
    if (fraRptType->isVisibleTo(picAdd))
        fraRptType->raise();
}

void frmCrosstab::AfterClick_Report(int index) {
    m_choice.reportType = index;
    if (m_choice.rowDimension == kCrossRank || m_choice.rowDimension == kCrossUicInd) {
        BuildHeadings(m_choice.rowDimension, false);
        SetRowCol(m_choice.rowDimension, false);
    }
}

void frmCrosstab::AfterClick_Scope() {
    const bool markedOnly = !chkCross[0]->isChecked();
    if (markedOnly == m_choice.markedOnly)
        return;
    m_choice.markedOnly = markedOnly;
    if (m_choice.rowDimension <= kCrossSex)
        AfterClick_Row(m_choice.rowDimension);
}

// The grouping panels and the person-type panel share one place: the row's grouping panel is
// shown, and the person-type panel while the row or the column counts persons, below the
// grouping panel when one is shown.
void frmCrosstab::MakeInVisible() {
    QFrame* grouping = GroupingPanel(m_choice.rowDimension);
    for (QFrame* panel : {fraLocation, fraCrime, fraDate, fraTime}) {
        panel->setVisible(panel == grouping);
        panel->setEnabled(panel == grouping);
    }
    static const QStringList kGroupingLabels = {"Location grouping", "Crime type groups", "Date grouping",
                                                "Time grouping"};
    lblGrouping->setText(grouping ? kGroupingLabels.value(m_choice.rowDimension) : QString());
    lblGrouping->setVisible(grouping != nullptr);
    const bool persons = IsPersonDimension(m_choice.rowDimension) ||
                         (IsPersonDimension(m_choice.columnDimension) && m_choice.columnDimension <= kCrossSex);
    fraRptType->setVisible(persons);
    fraRptType->setEnabled(persons);
    lblReport->setVisible(persons);
    const int top = grouping ? fraLocation->y() + fraLocation->height() + Twips(30) : lblGrouping->y();
    lblReport->move(lblReport->x(), top);
    fraRptType->move(fraRptType->x(), top + lblReport->height() + Twips(20));
    update();
}

int frmCrosstab::GetRptType() {
    if (!fraRptType->isVisibleTo(picAdd))
        return kCrossIncidents;
    const int ticked = Ticked(chkCrossReport, 6);
    return ticked >= 0 ? ticked : m_choice.reportType;
}

void frmCrosstab::BuildHeadings(int dimension, bool isColumn) {
    auto& headings = m_headings[size_t(dimension)];
    const int grouping = isColumn ? 0 : std::max(0, Ticked(GroupingBoxes(dimension), 2));
    switch (dimension) {
    case kCrossLocation:
    case kCrossCrime:
        if (auto built = ReadCrossHeader(dimension, grouping))
            headings = *built;
        break;
    case kCrossDate:
        headings = ReadHeader_Date(isColumn ? 2 : grouping, isColumn, m_choice.markedOnly);
        break;
    case kCrossTime:
        headings = ReadHeader_Time(isColumn ? 2 : grouping);
        break;
    case kCrossUicCase:
        if (auto built = ReadHeader_UIC())
            headings = *built;
        break;
    case kCrossRank:
        if (auto built = ReadHeader_Rank(m_choice.reportType))
            headings = *built;
        break;
    case kCrossUicInd:
        if (auto built = ReadHeader_UICInd(m_choice.reportType))
            headings = *built;
        break;
    default:
        break;
    }
}

void frmCrosstab::SetRowCol(int dimension, bool isColumn) {
    (isColumn ? m_choice.columns : m_choice.rows) = m_headings[size_t(dimension)];
}

void frmCrosstab::cmdBegin_Click() {
    const QString message = m_choice.columns.count() == 0 ? "There is no column data."
                            : m_choice.rows.count() == 0  ? "There is no row data."
                                                          : QString();
    if (!message.isEmpty()) {
        frmMsgBox box(this);
        box.Display(message, "Crosstab Report", m_helpId, false, false, false, false);
        return;
    }
    CreateReport();
    m_helpId = 5350;
}

void frmCrosstab::CreateReport() {
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    m_choice.markedOnly = !chkCross[0]->isChecked();
    chkGraph[0]->setChecked(true);
    chkGraph[1]->setChecked(false);
    chkGraph_Click(0);
    m_choice.reportType = GetRptType();
    m_tallyTitle =
        CountsOffenses(m_choice) && !CountsPersons(m_choice) ? "Tally of Offenses" : TallyTitle(m_choice.reportType);
    cmdCancel->setEnabled(false);
    Graph1->hide();
    cmdPrint->show();
    picAdd->hide(); // the result frame takes the choices' place
    fraResult->show();
    fraResult->raise();
    fraResult->setEnabled(true);
    txtResult->hide();
    lblMessage->setText("Processing now, please wait.\r\n");
    lblMessage->show();
    lblMessage->repaint();
    // A dot for each few groups read, painted a few times a second rather than at each dot.
    QElapsedTimer painted;
    painted.start();
    m_tally = CountCrosstab(m_choice, [this, &painted] {
        lblMessage->setText(lblMessage->text() + ".");
        if (painted.elapsed() >= 100) {
            lblMessage->repaint();
            painted.restart();
        }
    });
    m_resultText = CrosstabResultText(m_choice, m_tally,
                                      {gSiteName, m_tallyTitle, m_rowLabel, m_columnLabel, gUserName,
                                       QLocale::system().toString(Clock::today(), QLocale::ShortFormat)});
    txtResult->setPlainText(m_resultText);
    lblMessage->hide();
    txtResult->show();
}

void frmCrosstab::cmdQuit_Click() {
    if (Graph1->isVisibleTo(fraResult)) {
        Graph1->hide();
        cmdPrint->show();
        m_helpId = 5350;
        return;
    }
    fraResult->setEnabled(false);
    fraResult->hide();
    picAdd->show();
    cmdCancel->setEnabled(true);
    m_helpId = 5300;
}

void frmCrosstab::chkGraph_Click(int index) {
    m_graphUsesRows = index == 0;
    cmbGraph->clear();
    cmbGraph->addItems((m_graphUsesRows ? m_choice.rows : m_choice.columns).texts);
    cmbGraph->addItem("Total");
    cmbGraph->setCurrentIndex(0);
}

void frmCrosstab::CreateGraph(bool pie) {
    const int s = std::max(0, cmbGraph->currentIndex());
    const QStringList& labels = (m_graphUsesRows ? m_choice.columns : m_choice.rows).texts;
    int n = int(labels.size());
    const auto value = [&](int point) { return m_graphUsesRows ? m_tally.at(point, s) : m_tally.at(s, point); };
    QStringList pointLabels = labels;
    // A single heading is charted beside its total: a bar without a label (the category axis takes
    // only texts of their own, so a blank), a pie slice named "Total".
    if (n == 1) {
        n = 2;
        pointLabels.append(pie ? QStringLiteral("Total") : QStringLiteral(" "));
    }
    m_footnote = (m_graphUsesRows ? m_rowLabel : m_columnLabel) + ": " + cmbGraph->currentText();

    auto* chart = new QChart;
    chart->setTitle(m_tallyTitle);
    if (pie) {
        auto* series = new QPieSeries;
        for (int p = 0; p < n; ++p)
            series->append(pointLabels[p], double(value(p)));
        series->setLabelsVisible(true);
        chart->addSeries(series);
    } else {
        auto* set = new QBarSet(m_footnote);
        for (int p = 0; p < n; ++p)
            *set << double(value(p));
        auto* series = new QBarSeries;
        series->append(set);
        chart->addSeries(series);
        auto* axisX = new QBarCategoryAxis;
        axisX->append(pointLabels);
        chart->addAxis(axisX, Qt::AlignBottom);
        series->attachAxis(axisX);
        auto* axisY = new QValueAxis;
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisY);
    }
    chart->legend()->hide();
    chart->setMargins(QMargins(10, 10, 10, 30));
    auto* footnote = new QGraphicsSimpleTextItem(m_footnote, chart);
    footnote->setPos(20, Graph1->height() - 30);
    QChart* old = Graph1->chart();
    Graph1->setChart(chart);
    delete old;
    Graph1->show();
    Graph1->raise();
}

void frmCrosstab::cmdPrint_Click() {
    if (Graph1->isVisibleTo(fraResult))
        PrintGraph();
    else
        PrintMultiLineString(m_resultText);
    cmdPrint->setFocus();
}

// The chart alone on one page, at the corner of the printable area and at the size it has on the
// screen; scaled down only where it would not fit.
void frmCrosstab::PrintGraph() {
    PrinterTarget& printer = Printer();
    if (!PrinterReady(this))
        return;
    HourglassOn();
    const auto hourglass = qScopeGuard([] { HourglassOff(); });
    try {
        const QImage picture = Graph1->grab().toImage();
        const double mmPerPixel = 25.4 / Graph1->logicalDpiX();
        const double width = Graph1->width() * mmPerPixel, height = Graph1->height() * mmPerPixel;
        const double fit = std::min({1.0, printer.ScaleWidth() / width, printer.ScaleHeight() / height});
        printer.CurrentX = 0;
        printer.CurrentY = 0;
        printer.Print(" ");
        printer.PaintPicture(picture, 0, 0, width * fit, height * fit);
        printer.EndDoc();
    } catch (...) {
        printer.KillDoc();
        ReportError(kTag + "PrintGraph");
    }
}
