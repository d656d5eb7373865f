/*
 * Tests a five-column table model and the delegate that paints its cells and ticks its box.
 * makeRows builds the rows and updateDate hands them over by pointer, so model and test see the
 * same objects and a tick can be read straight from rows[i]->bChecked. The tick is column 0 under
 * Qt::UserRole, written as several kinds of value but read back as 0 or 2. The delegate is tested
 * twice: with mouse events sent to editorEvent without a view, and with pixels grabbed from a real
 * view.
 */
#include "CheckBoxDelegate.h"
#include "KZCustomWidget.h"
#include "KitTestSupport.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

// Builds n unticked rows whose texts follow from the index: row 1 is movie1.mov with 101 MB. A
// test that keeps the vector can look at the rows after the model has changed them.
static QVector<KZCustomModelItem*> makeRows(int n)
{
    QVector<KZCustomModelItem*> rows;
    for (int i = 0; i < n; ++i) {
        KZCustomModelItem* item = new KZCustomModelItem;
        item->createModelItem(false, QStringLiteral(":/Resources/kit_probe_red.png"),
            QStringLiteral("movie%1.mov").arg(i), QStringLiteral("MOV"),
            QStringLiteral("%1 MB").arg(100 + i), i, true);
        rows.append(item);
    }
    return rows;
}

class TestLargeFilesModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }
    void defaults();
    void dataByRoleAndColumn_data();
    void dataByRoleAndColumn();
    void checkRoundTrip_data();
    void checkRoundTrip();
    void setDataRefuses_data();
    void setDataRefuses();
    void headers();
    void updateResets();
    void delegatePresses_data();
    void delegatePresses();
    void delegatePaint();
};

void TestLargeFilesModel::defaults()
{
    KZCustomModelItem item;
    QVERIFY(!item.bChecked);
    QCOMPARE(item.nId, -1);
    QVERIFY(!item.bVisible);
    KZCustomWidget model;
    // An empty model has no rows but still reports its five columns.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(int(model.flags(model.index(0, 0))), 0); // no row: base flags of an invalid index
}

void TestLargeFilesModel::dataByRoleAndColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    // The values below are those of row 1 out of two, so a model that always answered from row 0
    // would fail on the name and the size.
    QTest::newRow("name") << 2 << int(Qt::DisplayRole) << QVariant("movie1.mov");
    QTest::newRow("type") << 3 << int(Qt::EditRole) << QVariant("MOV");
    QTest::newRow("size") << 4 << int(Qt::DisplayRole) << QVariant("101 MB");
    QTest::newRow("no text in box column") << 0 << int(Qt::DisplayRole) << QVariant();
    // Qt::UserRole depends on the column: the check state in column 0, the thumbnail's path in
    // column 1.
    QTest::newRow("check state") << 0 << int(Qt::UserRole) << QVariant(0);
    QTest::newRow("thumbnail") << 1 << int(Qt::UserRole)
                               << QVariant(":/Resources/kit_probe_red.png");
    // 132 is Qt::AlignCenter, 0x80 for vertical plus 0x04 for horizontal centring.
    QTest::newRow("centred") << 3 << int(Qt::TextAlignmentRole) << QVariant(132);
    // A role the model does not serve must give an invalid QVariant, which leaves the view to its
    // defaults.
    QTest::newRow("other role") << 2 << int(Qt::ToolTipRole) << QVariant();
}

void TestLargeFilesModel::dataByRoleAndColumn()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    KZCustomWidget model;
    model.updateDate(makeRows(2));
    QCOMPARE(model.data(model.index(1, column), role), value);
    // Cells are neither editable nor user-checkable for Qt, so a tick does not come from Qt's own
    // check box handling.
    QCOMPARE(model.flags(model.index(1, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TestLargeFilesModel::checkRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ticked");
    // Qt::Checked is 2, so the ticking rows cover 2, true and 1.
    QTest::newRow("Qt::Checked") << QVariant(int(Qt::Checked)) << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("false") << QVariant(false) << false;
}

void TestLargeFilesModel::checkRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ticked);
    KZCustomWidget model;
    QVector<KZCustomModelItem*> rows = makeRows(1);
    // Starts from the opposite state, so that a write which is ignored cannot pass.
    rows[0]->bChecked = !ticked;
    model.updateDate(rows);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex box = model.index(0, 0);
    QVERIFY(model.setData(box, value, Qt::UserRole));
    QCOMPARE(rows[0]->bChecked, ticked);
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index, which tells a view where to
    // repaint. It must be the cell that was written.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), box);
    // What data answers, written back, keeps the state.
    const QVariant answer = model.data(box, Qt::UserRole);
    // Whatever form was written, a tick reads back as 2: 1 goes in and 2 comes out.
    QCOMPARE(answer.toInt(), ticked ? 2 : 0);
    QVERIFY(model.setData(box, answer, Qt::UserRole));
    QCOMPARE(rows[0]->bChecked, ticked);
}

void TestLargeFilesModel::setDataRefuses_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // A write is accepted for column 0, Qt::UserRole and an existing row. Each row of this table
    // breaks just one of these.
    QTest::newRow("edit role") << 0 << 0 << int(Qt::EditRole);
    QTest::newRow("other column") << 0 << 2 << int(Qt::UserRole);
    QTest::newRow("row past the end") << 3 << 0 << int(Qt::UserRole);
}

void TestLargeFilesModel::setDataRefuses()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    KZCustomWidget model;
    QVector<KZCustomModelItem*> rows = makeRows(1);
    model.updateDate(rows);
    KZCustomWidget larger; // lends indices past the end of the model under test
    larger.updateDate(makeRows(5));
    // Qt's table models give an invalid index for a row past their end. The borrowed index is
    // valid and says row 3, so the one-row model has to compare it with its own count.
    QVERIFY(!model.setData(larger.index(row, column), true, role));
    QVERIFY(!rows[0]->bChecked);
}

void TestLargeFilesModel::headers()
{
    KZCustomWidget model;
    const QStringList titles = { "", "缩略图", "名称", "格式", "大小" };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(model.headerData(i, Qt::Horizontal).toString(), titles.at(i));
    // Section 5 is one past the last column and must give an empty title.
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QString());
    // Row numbers start at 1 and do not depend on the row count: section 6 gives 7 although the
    // model is empty.
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model.headerData(6, Qt::Vertical).toInt(), 7);
}

void TestLargeFilesModel::updateResets()
{
    KZCustomWidget model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QVector<KZCustomModelItem*> rows = makeRows(3);
    // Passing the same rows twice must reset twice, so the model does not skip a list it already
    // holds.
    model.updateDate(rows);
    model.updateDate(rows);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 3);
    // clear drops the pointers without a reset; the caller keeps the rows.
    model.clear();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 0);
    // The rows are deleted only after clear, when the model no longer holds pointers to them.
    qDeleteAll(rows);
}

void TestLargeFilesModel::delegatePresses_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("ticked");
    // The cell starts at (0, 0), so the points are offsets in it. The box starts at (28, 20) and
    // is 12 x 12, which makes (39, 31) its last pixel and puts (40, 32) just outside.
    QTest::newRow("in the box") << 0 << QPoint(30, 22) << 1 << true;
    QTest::newRow("box corner") << 0 << QPoint(39, 31) << 1 << true;
    // The second press undoes the first, so the row ends unticked.
    QTest::newRow("twice") << 0 << QPoint(34, 26) << 2 << false;
    QTest::newRow("outside the box") << 0 << QPoint(10, 10) << 1 << false;
    QTest::newRow("past the box") << 0 << QPoint(40, 32) << 1 << false;
    // The same point as in the first row, but in column 2, where a press must not tick the row.
    QTest::newRow("other column") << 2 << QPoint(30, 22) << 1 << false;
}

void TestLargeFilesModel::delegatePresses()
{
    QFETCH(int, column);
    QFETCH(QPoint, at);
    QFETCH(int, presses);
    QFETCH(bool, ticked);
    KZCustomWidget model;
    QVector<KZCustomModelItem*> rows = makeRows(1);
    model.updateDate(rows);
    CheckBoxDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 50);
    for (int i = 0; i < presses; ++i) {
        // Only a press is sent and no release, so the tick has to change on the press itself.
        QMouseEvent press(
            QEvent::MouseButtonPress, QPointF(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        delegate.editorEvent(&press, &model, option, model.index(0, column));
    }
    QCOMPARE(rows[0]->bChecked, ticked);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), ticked ? 2 : 0);
}

void TestLargeFilesModel::delegatePaint()
{
    KZCustomWidget model;
    QVector<KZCustomModelItem*> rows = makeRows(2);
    // Row 1 points to a picture that does not exist. Painting must get through it and must not
    // show the red thumbnail of row 0 there.
    rows[1]->strIcon = QStringLiteral(":/Resources/no_such_picture.png");
    model.updateDate(rows);
    QTableView view;
    CheckBoxDelegate delegate;
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    for (int c = 0; c < 5; ++c)
        view.setColumnWidth(c, 100);
    view.verticalHeader()->setDefaultSectionSize(50);
    // Five columns of 100 and two rows of 50 need 500 x 100 plus the headers. At this size no cell
    // used below is scrolled out of the grab.
    view.resize(560, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    const QRect thumb = view.visualRect(model.index(0, 1));
    // An offset of (50, 24) is about the middle of a 100 x 50 cell, where the thumbnail must cover
    // the background.
    QCOMPARE(image.pixelColor(thumb.x() + 50, thumb.y() + 24), QColor(Qt::red));
    const QRect missing = view.visualRect(model.index(1, 1));
    QVERIFY(image.pixelColor(missing.x() + 50, missing.y() + 24) != QColor(Qt::red));
    const QRect name = view.visualRect(model.index(0, 2));
    // The pixel at (2, 2) of the cell serves as background colour, so the check works with any
    // palette. A differing pixel further in means that text was drawn.
    QVERIFY(KitTest::anyPixelDiffers(
        image, name.adjusted(2, 2, -2, -2), image.pixel(name.x() + 2, name.y() + 2)));
    // Checked only where the resources hold the box picture, since otherwise there is nothing to
    // look for.
    if (KitTest::hasImage(QStringLiteral("checkbox2_normal.png"))) {
        // The cached box picture is drawn at (x + 28, y + 20).
        const QRect cell = view.visualRect(model.index(0, 0));
        QVERIFY(KitTest::anyPixelDiffers(image, QRect(cell.x() + 28, cell.y() + 20, 12, 12),
            image.pixel(cell.x() + 5, cell.y() + 5)));
    }
}

QTEST_MAIN(TestLargeFilesModel)
#include "tst_largefilesmodel.moc"
