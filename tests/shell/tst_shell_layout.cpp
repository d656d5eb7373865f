// Every page of the main window on the demo device, as the window shows it:
// the connect pages, each page of the five modes with the record views of the
// scan result, and the dialogs. Fails where a text does not fit the rectangle
// it is drawn in, two texts overlap, a layout lays widgets over each other,
// or a picture is drawn out of its shape, and names the page and the widget.

#include "LayoutCheck.h"
#include "PageTour.h"
#include "MainView.h"
#include "ScanRoad.h"

#include <QApplication>
#include <QtTest>

using kztest::LayoutAllowance;
using kztest::PageTour;

namespace {

const QString kUdid = QStringLiteral("LAYOUT-DEMO-0001");

ScanRoad g_obRoad;

// What the pages' own design draws so.
const QVector<LayoutAllowance> kAllowed = {
    { "1-Click 12", "label_7", "overlap",
        "the compression illustration's captions share their rectangles: \"Before\" at x 10, "
        "170 wide, left-aligned, \"After\" at x 160, right-aligned" },
    { "", "widget_document", "layout",
        "a WeChat document panel is at least 260 wide in a content row of 295, beside the gap "
        "of 60 to 90 that calls, transfers and documents keep at the row's other end: it runs "
        "over that end's empty tail label" },
    { "", "title_bg.png", "picture",
        "a title bar's background, a white band with a hairline, drawn across each dialog's width" },
    { "", "common_button_normal.png", "picture",
        "one button face for the OK, Done and Stop buttons of 60 x 24, 90 x 30 and 120 x 31" },
    { "", "button110_2_normal.png", "picture",
        "one face for the Erase and Update buttons of 110 x 30, 120 x 30 and 90 x 28" },
    { "", "button110_disable.png", "picture",
        "one disabled face for the buttons of 110 x 30 and the update dialog's 90 x 28" },
    { "", "stop_button_normal.png", "picture",
        "one face for the Stop buttons of 60 x 24 and the analysing page's 60 x 21" },
};

} // namespace

class TstShellLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();

private:
    ScanRoad& m_obRoad = g_obRoad;
    kztest::LayoutCheck m_obCheck { kAllowed };
};

void TstShellLayout::initTestCase()
{
    QVERIFY(m_obRoad.Start());
    QVERIFY(m_obRoad.Connect(kUdid, QStringLiteral("demo")));
}

void TstShellLayout::cleanupTestCase()
{
    for (const QString& strUse : m_obCheck.Used())
        qInfo().noquote() << "allowed:" << strUse;
    m_obRoad.UnplugAll();
    m_obRoad.Stop();
}

void TstShellLayout::pages_data()
{
    QTest::addColumn<int>("part");
    for (PageTour::Part ePart : { PageTour::Connect, PageTour::OneClick, PageTour::EraseAll,
             PageTour::EraseDeleted, PageTour::ErasePrivate, PageTour::Fragments,
             PageTour::Dialogs })
        QTest::newRow(qPrintable(PageTour::PartName(ePart))) << int(ePart);
}

void TstShellLayout::pages()
{
    QFETCH(int, part);
    PageTour obTour(m_obRoad, kUdid);
    QStringList obLFaults;
    int nPages = 0;
    const bool bRun = obTour.Run(PageTour::Part(part), [&](const QString& strPage, QWidget* pWindow) {
        ++nPages;
        obLFaults << m_obCheck.Faults(strPage, pWindow);
    });
    QVERIFY2(bRun, qPrintable(obTour.Error()));
    QVERIFY(nPages > 0);
    for (const QString& strFault : obLFaults)
        qWarning().noquote() << strFault;
    QVERIFY2(obLFaults.isEmpty(), qPrintable(QStringLiteral("%1 faults on %2 pages, listed above")
                                                 .arg(obLFaults.size())
                                                 .arg(nPages)));
}

int main(int argc, char* argv[])
{
    if (!g_obRoad.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstShellLayout obTest;
    return QTest::qExec(&obTest, argc, argv);
}
#include "tst_shell_layout.moc"
