/*
 * Tests the styled item views through what a user would meet: list contents, scroll offsets,
 * clicks and painted pixels. initTestCase sets up the skin once, before the other slots run, and
 * each slot then builds its own widgets. Tests that click a widget or read its pixels show it and
 * wait for exposure first. Signals are counted with spies. The focus test goes another way: it
 * paints through the delegate into an image and uses a recording style to see which state flags
 * arrive.
 */
#include "JStyleTableWidget.h"
#include "KZLineDelegate.h"
#include "KZStyleComboBox.h"
#include "KZStyleScrollArea.h"
#include "KZStyleTableWidget.h"
#include "KZStyleTreeWidget.h"
#include "KitTestSupport.h"
#include "NoFocusDelegate.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestItemViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void comboFirstCallBuildsList();
    void comboReplacesItems();
    void scrollAreaSums();
    void jTableRightPressOnly();
    void styleTableSetup();
    void noFocusFrame();
    void lineUnderCells();
};

void TestItemViews::comboFirstCallBuildsList()
{
    KZStyleComboBox combo;
    // listWidget() is null until the first AddItems. An empty list is enough to create it and make
    // it the combo's view.
    QVERIFY(!combo.listWidget());
    combo.AddItems(QStringList());
    QVERIFY(combo.listWidget());
    // QCOMPARE wants both arguments of one type, so the list pointer is cast up to the type view()
    // returns.
    QCOMPARE(combo.view(), static_cast<QAbstractItemView*>(combo.listWidget()));
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.font().pixelSize(), 13);
    QCOMPARE(combo.palette().color(QPalette::Text), QColor(97, 108, 114));
    QVERIFY(combo.styleSheet().contains(QStringLiteral(":/Resources/xlr.png")));
}

void TestItemViews::comboReplacesItems()
{
    KZStyleComboBox combo;
    const QStringList languages = { "English", "Deutsch", "Français" };
    combo.AddItems(languages);
    // The second call must replace the entries. Appending would give 6 instead of 3.
    combo.AddItems(languages);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("Français"));
    combo.AddItems({ "中文" });
    QCOMPARE(combo.count(), 1);
}

void TestItemViews::scrollAreaSums()
{
    KZStyleScrollArea area;
    QCOMPARE(area.frameShape(), QFrame::NoFrame);
    // The area takes ownership of the content in setWidget. Content 1000 high in an area 300 high
    // leaves several hundred pixels of scroll range, so the values set below are not clamped.
    QWidget* content = new QWidget;
    content->setFixedSize(200, 1000);
    area.setWidget(content);
    area.resize(200, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy spy(&area, &KZStyleScrollArea::signalScrollPoint);
    QScrollBar* bar = area.verticalScrollBar();
    // Three moves of 40. The last signal must carry the sum, 0 - 40 - 40 - 40 = -120, where a
    // plain step would be -40.
    for (int step : { 40, 80, 120 })
        bar->setValue(step);
    QCOMPARE(spy.last().at(1).toInt(), -120);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    // These moves add 70 and 50 to -120, which brings the sum back to 0. A sum that drifts would
    // show here.
    bar->setValue(50);
    bar->setValue(0);
    QCOMPARE(spy.last().at(1).toInt(), 0);
}

void TestItemViews::jTableRightPressOnly()
{
    JStyleTableWidget table;
    table.setRowCount(3);
    table.setColumnCount(2);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy right(&table, &JStyleTableWidget::SglRightBtnClicked);
    // visualRect answers in viewport coordinates, and the clicks below go to the viewport, so the
    // point needs no mapping.
    const QPoint cell = table.visualRect(table.model()->index(1, 0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // selectedItems covers only cells that hold an item, and none were set here. The selection
    // model is therefore asked about the index as well.
    QVERIFY(table.selectedItems().isEmpty());
    QVERIFY(!table.selectionModel()->isSelected(table.model()->index(1, 0)));
    QCOMPARE(right.count(), 0);
    QTest::mouseClick(table.viewport(), Qt::RightButton, Qt::NoModifier, cell);
    QCOMPARE(right.count(), 1);
}

void TestItemViews::styleTableSetup()
{
    KZStyleTableWidget table;
    QVERIFY(qobject_cast<NoFocusDelegate*>(table.itemDelegate()));
    QVERIFY(table.verticalHeader()->isHidden());
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table.horizontalHeader()->minimumHeight(), 40);
    table.setColumnCount(2);
    table.setHorizontalHeaderLabels({ "Name", "Size" });
    table.resize(300, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QImage header = table.horizontalHeader()->grab().toImage();
    // Inside the first section, clear of its caption and its border.
    const int nInside = table.horizontalHeader()->sectionSize(0) - 6;
    QCOMPARE(header.pixelColor(nInside, header.height() / 2 - 6), QColor(0xA0, 0xCD, 0xFF));
    // Some other colour must be there too, which rules out a header that is one plain block of the
    // fill colour.
    QVERIFY(KitTest::anyPixelDiffers(header, header.rect(), qRgb(0xA0, 0xCD, 0xFF)));
    // Pure red must be absent from the whole top pixel row, so the full width is walked instead of
    // sampling one point.
    for (int x = 0; x < header.width(); ++x)
        QVERIFY(header.pixelColor(x, 0) != QColor(Qt::red));
    KZStyleTreeWidget tree;
    QVERIFY(tree.verticalScrollBar()->styleSheet().contains(QStringLiteral("#c6c6c6")));
}

// Records the state of the cells the delegate hands to the style.
class StateRecorder : public QProxyStyle {
public:
    // Records only item cells, then forwards each element to the base style so that drawing goes
    // on as usual.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            states.append(option->state);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl is const in QStyle but has to append here.
    mutable QList<QStyle::State> states;
};

void TestItemViews::noFocusFrame()
{
    // setStyle takes no ownership, so the scoped pointer frees the style. Declared before the
    // table, it is destroyed after it.
    QScopedPointer<StateRecorder> style(new StateRecorder);
    QTableWidget table(1, 1);
    table.setStyle(style.data());
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Photo.jpg")));
    NoFocusDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(&table);
    // Qt's styled delegate draws with the style of option.widget. Without this the application
    // style would be used and the recorder would see nothing.
    option.widget = &table;
    option.rect = QRect(0, 0, 100, 30);
    // Both flags go in, so the checks can tell them apart: focus has to be dropped and selection
    // kept.
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    QImage image(100, 30, QImage::Format_ARGB32);
    QPainter painter(&image);
    delegate.paint(&painter, option, table.model()->index(0, 0));
    // Also guards the at(0) reads below, since a failed QCOMPARE leaves the function.
    QCOMPARE(style->states.size(), 1);
    QVERIFY(!(style->states.at(0) & QStyle::State_HasFocus));
    QVERIFY(style->states.at(0) & QStyle::State_Selected);
}

void TestItemViews::lineUnderCells()
{
    QTableWidget table(2, 1);
    // The table's grid would also draw lines at the cell edges. With it off, the line found below
    // must come from the delegate.
    table.setShowGrid(false);
    KZLineDelegate delegate(&table);
    table.setItemDelegate(&delegate);
    table.resize(200, 150);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QRect cell = table.visualRect(table.model()->index(0, 0));
    const QImage image = table.viewport()->grab().toImage();
    // QRect::bottom() is y + height - 1, so this is the cell's last pixel row.
    QCOMPARE(image.pixelColor(cell.center().x(), cell.bottom()), QColor(0xe6, 0xe6, 0xe6));
    // Two rows higher the colour must be gone, so a cell filled with it would fail.
    QVERIFY(image.pixelColor(cell.center().x(), cell.bottom() - 2) != QColor(0xe6, 0xe6, 0xe6));
}

// Supplies main() and runs the private slots. A Q_OBJECT class inside a .cpp file needs its moc
// output included after it, as done here.
QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
