/*
 * Tests where KZModel puts pages in its stack and when it switches between them. ProbeModel opens
 * the stack to the tests, which read its count, positions and current page directly. Pages carry
 * object names, because an index no longer identifies a page once another is inserted before it.
 */
#include "KZModel.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// Exposes the page stack, as the mode models use it.
class ProbeModel : public KZModel {
public:
    QStackedWidget* stack() const { return m_pStackedWidget; }
};

class TestKZModel : public QObject {
    Q_OBJECT
private slots:
    void addRules_data();
    void addRules();
    void ignoresBadPages();
    void switchRules();
    void pageFillsModel();
};

// The page has no parent, so the caller owns it until a stack takes it in.
static QWidget* page(const QString& name)
{
    QWidget* w = new QWidget;
    w->setObjectName(name);
    return w;
}

void TestKZModel::addRules_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedPosition");
    // The test starts with pages at 0, 1 and 2. An index of 3 equals the count and 5 lies past it,
    // so both must end at position 3.
    QTest::newRow("append at count") << 3 << 3;
    QTest::newRow("past the end appends") << 5 << 3;
    QTest::newRow("insert in between") << 1 << 1;
    QTest::newRow("insert first") << 0 << 0;
}

void TestKZModel::addRules()
{
    QFETCH(int, index);
    QFETCH(int, expectedPosition);
    ProbeModel model;
    for (int i = 0; i < 3; ++i)
        model.AddWidget(i, page(QString::number(i)));
    QWidget* extra = page(QStringLiteral("extra"));
    // Inserting at 0 moves page "0" to position 1 while it must stay current. That is why the
    // check below goes by name and not by index.
    model.AddWidget(index, extra);
    QCOMPARE(model.stack()->count(), 4);
    QCOMPARE(model.stack()->indexOf(extra), expectedPosition);
    // The page shown stays the first one added.
    QCOMPARE(model.stack()->currentWidget()->objectName(), QStringLiteral("0"));
}

void TestKZModel::ignoresBadPages()
{
    ProbeModel model;
    model.AddWidget(0, page(QStringLiteral("0")));
    // A refused page stays with the caller, so the scoped pointer deletes it.
    QScopedPointer<QWidget> orphan(page(QStringLiteral("x")));
    model.AddWidget(-1, orphan.data());
    model.AddWidget(0, nullptr);
    QCOMPARE(model.stack()->count(), 1);
}

void TestKZModel::switchRules()
{
    ProbeModel model;
    QSignalSpy spy(model.stack(), &QStackedWidget::currentChanged);
    // With no pages yet, even index 0 must be ignored.
    model.SwitchPage(0);
    QCOMPARE(spy.count(), 0);

    for (int i = 0; i < 3; ++i)
        model.AddWidget(i, page(QString::number(i)));
    // The first page added to a stack becomes current and emits currentChanged, so the spy is
    // emptied before switches are counted.
    spy.clear();
    model.SwitchPage(0); // already shown
    model.SwitchPage(7); // no page there
    model.SwitchPage(-1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(model.stack()->currentIndex(), 0);

    model.SwitchPage(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(model.stack()->currentIndex(), 2);
}

void TestKZModel::pageFillsModel()
{
    ProbeModel model;
    model.AddWidget(0, page(QStringLiteral("0")));
    model.resize(300, 200);
    model.show();
    QVERIFY(QTest::qWaitForWindowExposed(&model));
    // The stack must cover the model from corner to corner, with no layout margin left around it.
    QCOMPARE(model.stack()->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(model.stack()->currentWidget()->size(), QSize(300, 200));
}

QTEST_MAIN(TestKZModel)
#include "tst_kzmodel.moc"
