/*
 * Exercises the tab bar through mouse clicks, setters and offscreen rendering, and checks which
 * tab is current, how tabs are marked and where they sit. Every test builds its own bar, so the
 * tests share only the skin that Qt Test has initTestCase set up before the others run. Functions
 * ending in _data supply rows to the test of the same name. The probe pictures act as flat
 * colours, so a state or a caption can be recognised from pixel values.
 */
#include "KZTabControlWidget.h"
#include "KitTestSupport.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class TestTabControl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void clickSelects();
    void setCurrentIsSilent();
    void defaultDownKeepsOldMark();
    void enabling();
    void geometryAffectsLaterTabs();
    void layoutByStyle_data();
    void layoutByStyle();
    void deleteGenreTab_data();
    void deleteGenreTab();
    void genreTabRename();
    void renderCaption();
    void captionWraps_data();
    void captionWraps();
};

// Appends n tabs to those already there. The captions restart at "Tab 0" on each call, so tests
// identify tabs by position, not by text.
static void addTabs(KZTabControlWidget& bar, int n)
{
    for (int i = 0; i < n; ++i)
        bar.AddFunctionTabButton(QStringLiteral("Tab %1").arg(i), "kit_probe_red.png",
            "kit_probe_red.png", "kit_probe_green.png", "kit_probe_blue.png",
            "kit_probe_green.png");
}

void TestTabControl::clickSelects()
{
    KZTabControlWidget bar;
    addTabs(bar, 5);
    bar.SetDefaultDownBtn(0);
    // The spy is created after the default tab is set, so it counts only what the clicks below
    // emit.
    QSignalSpy spy(&bar, &KZTabControlWidget::signalTabButtonSwitch);
    // Tab 0 is current already, and clicking the current tab must not announce a switch.
    QTest::mouseClick(bar.GetTabBtnPointer(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(bar.GetTabBtnPointer(3), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(bar.GetCurrentTabButton(), 3);
    QCOMPARE(bar.GetTabBtnPointer(0)->GetRestState(), BS_NORMAL);
    QCOMPARE(bar.GetTabBtnPointer(3)->GetRestState(), BS_SELECTED);
}

void TestTabControl::setCurrentIsSilent()
{
    KZTabControlWidget bar;
    addTabs(bar, 3);
    QSignalSpy spy(&bar, &KZTabControlWidget::signalTabButtonSwitch);
    // Moves the current index and the mark as a click on tab 2 would, but without the signal, so a
    // caller must not count on signalTabButtonSwitch after it.
    bar.SetCurrentTabButton(2);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.GetCurrentTabButton(), 2);
    QCOMPARE(bar.GetCustomButtonByIndex(2)->GetRestState(), BS_SELECTED);
}

void TestTabControl::defaultDownKeepsOldMark()
{
    KZTabControlWidget bar;
    addTabs(bar, 3);
    bar.SetDefaultDownBtn(0);
    // The second call marks tab 2 without clearing tab 0, so two tabs look selected while only tab
    // 2 is current.
    bar.SetDefaultDownBtn(2);
    QCOMPARE(bar.GetTabBtnPointer(0)->GetRestState(), BS_SELECTED);
    QCOMPARE(bar.GetTabBtnPointer(2)->GetRestState(), BS_SELECTED);
    QCOMPARE(bar.GetCurrentTabButton(), 2);
    // A click releases only the tab that was current. Tab 2 goes back to normal, while tab 0 keeps
    // the stale mark from the first call.
    QTest::mouseClick(bar.GetTabBtnPointer(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(bar.GetTabBtnPointer(0)->GetRestState(), BS_SELECTED);
    QCOMPARE(bar.GetTabBtnPointer(2)->GetRestState(), BS_NORMAL);
    // The valid indexes are 0 to 2, so tab 1 stays current from the click above.
    bar.SetDefaultDownBtn(9); // ignored
    QCOMPARE(bar.GetCurrentTabButton(), 1);
}

void TestTabControl::enabling()
{
    KZTabControlWidget bar;
    addTabs(bar, 5);
    bar.SetDefaultDownBtn(0);
    // Index 7 lies outside 0 to 4. The loop checks that no existing tab is hit instead.
    bar.SetEnableStatus(7, false);
    for (int i = 0; i < 5; ++i)
        QVERIFY(bar.GetTabBtnPointer(i)->isEnabled());

    bar.SetEnableStatus(1, false);
    KZCustomNOButton* tab = bar.GetTabBtnPointer(1);
    QCOMPARE(tab->GetBtnState(), BS_DISABLED);
    // The point (60, 10) lies above the caption, which starts at y = 30, so the pixel comes from
    // the picture alone.
    QCOMPARE(KitTest::render(tab).pixelColor(60, 10), QColor(Qt::green)); // disabled picture
    QSignalSpy spy(&bar, &KZTabControlWidget::signalTabButtonSwitch);
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    bar.SetEnableStatus(1, true);
    QCOMPARE(tab->GetBtnState(), BS_NORMAL);
    // This click also makes tab 1 the current tab, which the steps below depend on.
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);

    // The selected tab, disabled and enabled again, shows as normal while current.
    bar.SetEnableStatus(1, false);
    bar.SetEnableStatus(1, true);
    QCOMPARE(tab->GetRestState(), BS_NORMAL);
    // Naming the tab that is already current does not bring its mark back, whereas
    // SetDefaultDownBtn does so below.
    bar.SetCurrentTabButton(1);
    QCOMPARE(tab->GetRestState(), BS_NORMAL);
    bar.SetDefaultDownBtn(1);
    QCOMPARE(tab->GetRestState(), BS_SELECTED);
}

void TestTabControl::geometryAffectsLaterTabs()
{
    KZTabControlWidget bar;
    addTabs(bar, 1);
    // The size applies to tabs added afterwards. The first tab keeps the default 135 by 100, so
    // the geometry has to be set before the tabs it is meant for.
    bar.SetCustomButtonGeometry(80, 40);
    addTabs(bar, 1);
    QCOMPARE(bar.GetTabBtnPointer(0)->size(), QSize(135, 100));
    QCOMPARE(bar.GetTabBtnPointer(1)->size(), QSize(80, 40));
    QCOMPARE(bar.GetTabControlBtnNum(), 2);
}

void TestTabControl::layoutByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("gap");
    // A horizontal bar starts 20 pixels in and leaves 20 between tabs. A vertical one has neither
    // the left margin nor the gap.
    QTest::newRow("horizontal") << int(TCS_HORIZONTAL) << 20 << 20;
    QTest::newRow("vertical") << int(TCS_VERTICAL) << 0 << 0;
}

void TestTabControl::layoutByStyle()
{
    QFETCH(int, style);
    QFETCH(int, firstX);
    QFETCH(int, gap);
    KZTabControlWidget bar(nullptr, TAB_CONTROL_STYLE(style));
    bar.SetCustomButtonGeometry(50, 30);
    addTabs(bar, 2);
    bar.AddHorizontalSpacer();
    bar.resize(400, 200);
    bar.show();
    // The layout places the tabs when the bar is shown, so the geometries are read only after the
    // window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QRect first = bar.GetTabBtnPointer(0)->geometry();
    const QRect second = bar.GetTabBtnPointer(1)->geometry();
    QCOMPARE(first.x(), firstX);
    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the extra 1. A
    // 50 pixel tab at x = 20 ends at 69, and with the next one at 90 the gap is 90 - 69 - 1 = 20.
    if (style == TCS_HORIZONTAL)
        QCOMPARE(second.left() - first.right() - 1, gap);
    else
        QCOMPARE(second.top() - first.bottom() - 1, gap);
}

void TestTabControl::deleteGenreTab_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("left");
    QTest::newRow("middle") << 1 << "A,C";
    QTest::newRow("last") << 2 << "A,B";
    // -1 and 3 are the nearest indexes outside 0 to 2, and both must leave the bar unchanged.
    QTest::newRow("negative") << -1 << "A,B,C";
    QTest::newRow("past the end") << 3 << "A,B,C";
}

void TestTabControl::deleteGenreTab()
{
    QFETCH(int, index);
    QFETCH(QString, left);
    KZTabControlWidget bar;
    for (const char* name : { "A", "B", "C" })
        bar.AddGenreTabButton(QLatin1String(name), "kit_probe_red.png", "", "", "", "");
    // Deleting index 1 removes B and moves C from index 2 to 1. The loop below checks that each
    // remaining tab's own index follows its position.
    bar.DeleteGenreTabButtonByIndex(index);
    QStringList names;
    for (int i = 0; i < bar.GetTabControlBtnNum(); ++i) {
        names << bar.GetTabBtnPointer(i)->text();
        QCOMPARE(bar.GetTabBtnPointer(i)->GetIndex(), i); // renumbered
    }
    QCOMPARE(names.join(QLatin1Char(',')), left);
    // The layout must hold exactly one item for each remaining tab, so the deleted tab has to
    // leave it as well as the bar's count.
    QCOMPARE(bar.tabLayout()->count(), names.size());
}

void TestTabControl::genreTabRename()
{
    KZTabControlWidget bar;
    KZCustomNOButton* tab = bar.AddGenreTabButton("Album", "kit_probe_red.png", "", "", "", "");
    QCOMPARE(tab->objectName(), QStringLiteral("Album"));
    QCOMPARE(tab->font().pixelSize(), 12);
    QSignalSpy spy(&bar, &KZTabControlWidget::signalTextChange);
    // Emitting the tab's own signal stands for a finished rename. The bar must pass it on with the
    // tab as a void pointer first and the new text second.
    emit tab->signalTextChange(QStringLiteral("Trips"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<void*>(), static_cast<void*>(tab));
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Trips"));

    // A genre tab clicks with any mouse button.
    QSignalSpy switched(&bar, &KZTabControlWidget::signalTabButtonSwitch);
    // Position and index differ here: the tab is second in the bar, so GetTabBtnPointer(1) finds
    // it, but it was created with index 9.
    bar.AddGenreStaticTabButton(9, "Static", nullptr, "kit_probe_red.png", "", "", "", "");
    QTest::mouseClick(bar.GetTabBtnPointer(1), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(switched.count(), 0); // index 9 names no tab of the bar
    QTest::mouseClick(tab, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(switched.count(), 0); // tab 0 is current already
}

void TestTabControl::renderCaption()
{
    KZTabControlWidget bar;
    bar.AddFunctionTabButton(QStringLiteral("Erase All Data"), "", "", "", "", "");
    KZCustomNOButton* tab = bar.GetTabBtnPointer(0);
    // With a plain red background, every pixel that is not pure red must come from the caption.
    tab->SetCustomButtonBkFileName("kit_probe_red.png", "", "", "", "");
    const QImage image = KitTest::render(tab);
    // The caption sits below y = 30; above it the picture is untouched.
    QVERIFY(!KitTest::anyPixelDiffers(image, QRect(0, 0, 135, 30), qRgb(255, 0, 0)));
    QVERIFY(KitTest::anyPixelDiffers(image, QRect(0, 30, 135, 70), qRgb(255, 0, 0)));
}

// The rows of image within rect that hold a pixel other than colour, as
// runs of adjacent rows (top, bottom), and the leftmost and rightmost such column.
struct Ink {
    QVector<QPair<int, int>> lines;
    // The start values lie beyond any column, so the first inked pixel replaces both. Without ink
    // they stay as they are, and an empty list of lines is the sign of that.
    int left = INT_MAX;
    int right = -1;
};

// Scans rect row by row and compares exact colours, so the blended edge pixels of smoothed text
// count as ink too. Ink in rows 40 to 48 and 55 to 63 gives the runs (40, 48) and (55, 63).
static Ink findInk(const QImage& image, const QRect& rect, QRgb colour)
{
    Ink ink;
    bool inLine = false;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        bool rowInked = false;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) == colour)
                continue;
            rowInked = true;
            ink.left = qMin(ink.left, x);
            ink.right = qMax(ink.right, x);
        }
        // A run opens only when the row above was blank. The next statement then moves its end
        // down with each further inked row, so both rows of a pair are inclusive.
        if (rowInked && !inLine)
            ink.lines.append({ y, y });
        if (rowInked)
            ink.lines.last().second = y;
        inLine = rowInked;
    }
    return ink;
}

void TestTabControl::captionWraps_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("twoLineTab");
    QTest::addColumn<int>("lines");
    QTest::newRow("too wide for one line") << "Erase Private Fragments" << true << 2;
    // The blank after the line break is deliberate, as it shifts the second line slightly and is
    // what the slack in captionWraps allows for.
    QTest::newRow("explicit line break") << "1-Click\n Free Up Space" << true << 2;
    QTest::newRow("fits on one line") << "Erase All Data" << false << 1;
}

void TestTabControl::captionWraps()
{
    QFETCH(QString, caption);
    QFETCH(bool, twoLineTab);
    QFETCH(int, lines);
    KZTabControlWidget bar;
    bar.SetCustomButtonGeometry(134, 100);
    if (twoLineTab)
        bar.AddFunctionTabButtonB(caption, "", "", "", "", "");
    else
        bar.AddFunctionTabButton(caption, "", "", "", "", "");
    KZCustomNOButton* tab = bar.GetTabBtnPointer(0);
    tab->SetCustomButtonBkFileName("kit_probe_red.png", "", "", "", "");
    // Guards the premise of the wrapping row: if the font made the caption fit into 134 pixels,
    // two lines would prove nothing.
    if (lines > 1 && !caption.contains('\n'))
        QVERIFY(QFontMetrics(tab->font()).horizontalAdvance(caption) > tab->width());
    // The caption area starts at y = 50 on a two-line tab and at y = 30 otherwise, which leaves 50
    // or 70 of the 100 rows.
    const QRect textRect(
        0, twoLineTab ? 50 : 30, tab->width(), tab->height() - (twoLineTab ? 50 : 30));
    const Ink ink = findInk(KitTest::render(tab), textRect, qRgb(255, 0, 0));
    // Each text line must form one unbroken run. The capitals in every line bridge gaps such as
    // the one below the dot of an i.
    QCOMPARE(ink.lines.size(), lines);
    // Neither end is cut off at the button's edges, and the lines are centred.
    QVERIFY(ink.left > 0);
    QVERIFY(ink.right < tab->width() - 1);
    // A blank at a line's start is part of its centred width but leaves no ink.
    const int slack = QFontMetrics(tab->font()).horizontalAdvance(' ') + 2;
    // Compares the blank columns on both sides. For a width of 134 and ink from 20 to 113, both
    // margins are 20.
    QVERIFY(qAbs(ink.left - (tab->width() - 1 - ink.right)) <= slack);
    // Ink on the first or last row of the area could mean a caption cut off at the top or bottom,
    // so both rows must stay blank.
    QVERIFY(ink.lines.first().first > textRect.top());
    QVERIFY(ink.lines.last().second < textRect.bottom());
}

QTEST_MAIN(TestTabControl)
#include "tst_tabcontrol.moc"
