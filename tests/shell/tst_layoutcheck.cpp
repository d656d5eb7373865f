// The layout check on small hand-made pages: each kind of fault it must find
// (a text cut by its rectangle, texts over texts, widgets a layout given too
// little room lays over each other, a picture squashed or cut,
// a cell whose number the view elides, a right-to-left text laid out against
// its row, a scroll bar's handle not drawn as styled), the same pages laid
// out well, and an allowance that names a widget.

#include "LayoutCheck.h"

#include "CSkin.h"
#include "KZMessageListShowWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using kztest::LayoutCheck;

namespace {

QTemporaryDir g_obPictures;

// A picture file of that size.
QString pictureFile(int nWidth, int nHeight)
{
    const QString strFile = g_obPictures.filePath(QStringLiteral("p%1x%2.png").arg(nWidth).arg(nHeight));
    QPixmap obPicture(nWidth, nHeight);
    obPicture.fill(Qt::red);
    obPicture.save(strFile);
    return strFile;
}

QLabel* label(QWidget* pPage, const char* pszName, const QString& strText, const QRect& rc)
{
    QLabel* pLabel = new QLabel(strText, pPage);
    pLabel->setObjectName(QLatin1String(pszName));
    pLabel->setGeometry(rc);
    return pLabel;
}

// A picture of 81 x 136 above its caption and a line, 40 px apart, in a
// column of that height.
void column(QWidget* pPage, int nHeight)
{
    QWidget* pColumn = new QWidget(pPage);
    pColumn->setObjectName(QStringLiteral("column"));
    auto* pLayout = new QVBoxLayout(pColumn);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(40);
    QLabel* pPicture = label(pColumn, "picture", QString(), QRect());
    pPicture->setFixedSize(81, 136);
    pPicture->setPixmap(QPixmap(pictureFile(81, 136)));
    pLayout->addWidget(pPicture);
    pLayout->addWidget(label(pColumn, "caption", QStringLiteral("Data Deletion"), QRect()));
    pLayout->addWidget(label(pColumn, "line", QStringLiteral("Erase private data"), QRect()));
    pColumn->setGeometry(10, 5, 200, nHeight);
}

// The rules of a light grey scroll bar 10 px wide with round ends.
const char kBarRules[] = "QScrollBar:vertical{background:transparent; width: 10px;}"
                         "QScrollBar::handle:vertical{background:lightgray; border:2px solid "
                         "transparent; border-radius:5px; min-height:16px;}"
                         "QScrollBar::sub-line:vertical,QScrollBar::add-line:vertical{"
                         "background:transparent;}";

enum class BarRules { OnView, OnBar };

// A view taller inside than out, made in a page that has a sheet of its own,
// as every page of the main window is, in a box of that width, with the
// rules of its bar given as said.
void galleryView(QWidget* pPage, BarRules eRules, int nBoxWidth)
{
    pPage->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255)"));
    QWidget* pBox = new QWidget(pPage);
    pBox->setObjectName(QStringLiteral("box"));
    pBox->setGeometry(10, 10, nBoxWidth, 200);
    auto* pView = new QGraphicsView(pBox);
    pView->setObjectName(QStringLiteral("gallery"));
    pView->setScene(new QGraphicsScene(0, 0, 150, 1000, pView));
    pView->setGeometry(0, 0, 200, 200);
    if (eRules == BarRules::OnView)
        pView->setStyleSheet(
            QStringLiteral("QGraphicsView{border:0px;}") + QLatin1String(kBarRules));
    else
        pView->verticalScrollBar()->setStyleSheet(QLatin1String(kBarRules));
}

const QString kArabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627\u060C \u0643\u064A\u0641 "
                                       "\u062D\u0627\u0644\u0643\u061F");

using Build = std::function<void(QWidget*)>;

} // namespace

Q_DECLARE_METATYPE(Build)

class TstLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void faults_data();
    void faults();
    void allowance();
};

void TstLayoutCheck::initTestCase()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    QVERIFY(g_obPictures.isValid());
}

void TstLayoutCheck::faults_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("fault"); // empty: none

    QTest::newRow("text fits") << Build([](QWidget* p) {
        label(p, "name", QStringLiteral("Contacts"), QRect(10, 10, 120, 24));
    }) << QString();
    QTest::newRow("text wider than its label") << Build([](QWidget* p) {
        label(p, "name", QStringLiteral("Safari History (21)"), QRect(10, 10, 60, 24));
    }) << QStringLiteral("name (QLabel): \"Safari History (21)\"");
    QTest::newRow("descenders below the label") << Build([](QWidget* p) {
        QLabel* pLabel = label(p, "note", QStringLiteral("gypsy jelly"), QRect(10, 10, 200, 10));
        QFont obFont(QStringLiteral("Avenir"));
        obFont.setPixelSize(14);
        pLabel->setFont(obFont);
    }) << QStringLiteral("note (QLabel): \"gypsy jelly\"");
    QTest::newRow("wrapped text taller than its label") << Build([](QWidget* p) {
        label(p, "info", QStringLiteral("Clear redundant system usage reports and crash logs"),
            QRect(10, 10, 120, 20))
            ->setWordWrap(true);
    }) << QStringLiteral("info (QLabel)");
    QTest::newRow("texts over texts") << Build([](QWidget* p) {
        label(p, "first", QStringLiteral("Video call"), QRect(10, 10, 100, 24));
        label(p, "second", QStringLiteral("Call me back"), QRect(20, 12, 100, 24));
    }) << QStringLiteral("texts overlap");
    QTest::newRow("texts side by side") << Build([](QWidget* p) {
        label(p, "first", QStringLiteral("Before"), QRect(10, 10, 100, 24));
        label(p, "second", QStringLiteral("After"), QRect(10, 40, 100, 24));
    }) << QString();
    // The column needs 244 px: in less, its layout lays the caption over the
    // picture, which keeps its fixed size.
    QTest::newRow("layout given less than it needs") << Build([](QWidget* p) {
        column(p, 150);
    }) << QStringLiteral("column (QWidget): picture and caption laid over each other");
    QTest::newRow("layout with room") << Build([](QWidget* p) { column(p, 244); }) << QString();
    QTest::newRow("picture squashed") << Build([](QWidget* p) {
        QLabel* pLabel = label(p, "magnifier", QString(), QRect(10, 10, 50, 24));
        pLabel->setPixmap(QPixmap(pictureFile(24, 24)));
        pLabel->setScaledContents(true);
    }) << QStringLiteral("magnifier (QLabel): picture of 24x24 drawn at 50x24");
    QTest::newRow("picture cut by its label") << Build([](QWidget* p) {
        QLabel* pLabel = label(p, "phone", QString(), QRect(10, 10, 21, 42));
        pLabel->setPixmap(QPixmap(pictureFile(24, 48)));
    }) << QStringLiteral("phone (QLabel): picture of 24x48 cut to 21x42");
    QTest::newRow("indicator cut by its box") << Build([](QWidget* p) {
        QCheckBox* pBox = new QCheckBox(p);
        pBox->setObjectName(QStringLiteral("checkBox"));
        pBox->setGeometry(10, 10, 46, 34);
        pBox->setStyleSheet(
            QStringLiteral("QCheckBox::indicator:checked { image: url(%1);}").arg(pictureFile(48, 48)));
    }) << QStringLiteral("checkBox (QCheckBox): p48x48.png picture of 48x48 cut to 46x34");
    QTest::newRow("a cell's number elided") << Build([](QWidget* p) {
        auto* pModel = new QStandardItemModel(1, 1, p);
        pModel->setItem(0, 0, new QStandardItem(QStringLiteral("08/20/2024 11:46")));
        auto* pView = new QTableView(p);
        pView->setObjectName(QStringLiteral("table"));
        pView->setModel(pModel);
        pView->setColumnWidth(0, 70);
        pView->setGeometry(0, 0, 200, 100);
    }) << QStringLiteral("table (QTableView): cell 0,0 \"08/20/2024 11:46\" elided");
    QTest::newRow("right-to-left text in a left-aligned label") << Build([](QWidget* p) {
        label(p, "preview", kArabic + QStringLiteral(" (3)"), QRect(10, 10, 240, 24));
    }) << QStringLiteral("preview (QLabel): \"") + kArabic.left(1);
    QTest::newRow("right-to-left text set apart from its row") << Build([](QWidget* p) {
        label(p, "preview", QChar(0x2068) + kArabic + QChar(0x2069) + QStringLiteral(" (3)"),
            QRect(10, 10, 240, 24));
    }) << QString();
    // The note list's cell: a note without a title whose body starts in
    // Arabic, as on the demo device.
    QTest::newRow("note row with a right-to-left body") << Build([](QWidget* p) {
        auto* pCell = new KZMessageListShowWidget(p);
        pCell->setNoteContentShow(QString(), QStringLiteral("06/13/2026"),
            kArabic + QStringLiteral(" coffee (163)\n\u041F\u0440\u0438\u0432\u0435\u0442!"));
        pCell->setGeometry(10, 10, 252, 44);
    }) << QString();
    QTest::newRow("conversation row with a right-to-left name and preview") << Build(
        [](QWidget* p) {
            auto* pCell = new KZMessageListShowWidget(p);
            pCell->setContentShow(QStringLiteral("\u0645\u062D\u0645\u062F Al-Sayed"),
                QStringLiteral("11/24/2026 10:00:00"), kArabic + QStringLiteral(" ticket (57)"));
            pCell->setGeometry(10, 10, 240, 50);
        }) << QString();
    QTest::newRow("scroll bar's rules on its view")
        << Build([](QWidget* p) { galleryView(p, BarRules::OnView, 200); })
        << QStringLiteral("gallery (QGraphicsView): vertical bar: handle drawn");
    QTest::newRow("scroll bar's rules on the bar")
        << Build([](QWidget* p) { galleryView(p, BarRules::OnBar, 200); }) << QString();
    QTest::newRow("scroll bar cut by its box")
        << Build([](QWidget* p) { galleryView(p, BarRules::OnBar, 194); })
        << QStringLiteral("gallery (QGraphicsView): vertical bar: handle of 10x");
}

void TstLayoutCheck::faults()
{
    QFETCH(Build, build);
    QFETCH(QString, fault);
    QWidget obPage;
    obPage.resize(300, 260);
    build(&obPage);
    obPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obPage));
    const QStringList obLFaults = LayoutCheck().Faults(QStringLiteral("page"), &obPage);
    if (fault.isEmpty()) {
        QVERIFY2(obLFaults.isEmpty(), qPrintable(obLFaults.join('\n')));
    } else {
        QVERIFY2(std::any_of(obLFaults.begin(), obLFaults.end(),
                     [&fault](const QString& str) { return str.startsWith("page: " + fault)
                                                        || (str.startsWith("page: ") && str.contains(fault)); }),
            qPrintable(obLFaults.join('\n')));
    }
}

void TstLayoutCheck::allowance()
{
    QWidget obPage;
    obPage.resize(300, 200);
    label(&obPage, "name", QStringLiteral("Safari History (21)"), QRect(10, 10, 60, 24));
    obPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&obPage));
    LayoutCheck obCheck({ { QStringLiteral("Erase"), QStringLiteral("name"), QStringLiteral("text"),
        QStringLiteral("sized so") } });
    QVERIFY(obCheck.Faults(QStringLiteral("Erase Private 2"), &obPage).isEmpty());
    QCOMPARE(obCheck.Used().size(), 1);
    // Another page, or another kind of fault, is not allowed by it.
    QCOMPARE(obCheck.Faults(QStringLiteral("1-Click 4"), &obPage).size(), 1);
}

int main(int argc, char* argv[])
{
    QApplication obApp(argc, argv);
    TstLayoutCheck obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_layoutcheck.moc"
