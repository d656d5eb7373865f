/*
 * Checks the look-up tables of the two skins, CSkin through the shared gSkin and KZStyleSkin
 * through its own objects and static functions: fonts, colours, image paths, e-mail patterns and
 * size texts. Styles are passed as plain numbers, so values outside the tables can be tried as
 * well. The font cases rely on initTestCase(), which sets up the skin before anything else runs.
 * The last case covers the scoped signal blocker from Utils.
 */
#include "CSkin.h"
#include "KZStyleSkin.h"
#include "KitTestSupport.h"
#include "Platform.h"
#include "Utils.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

class TestSkin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KitTest::initSkin(); }

    void fontTable_data();
    void fontTable();
    void fontAliasesAndFallback();
    void pointsDrawAsPixels();
    void colourTable_data();
    void colourTable();
    void imageNameForms();
    void emptyTitleExtra();
    void emailFormat_data();
    void emailFormat();
    void styleSkinTables();
    void styleSkinSizeText_data();
    void styleSkinSizeText();
    void signalLocker();
};

void TestSkin::fontTable_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pixels");
    // On QFont's scale from 0 to 99, where 50 is Normal and 75 is Bold; 62 lies just under
    // DemiBold, which is 63.
    QTest::addColumn<int>("weight");
    QTest::newRow("12px") << 0 << 12 << 50;
    QTest::newRow("15px w62") << 2 << 15 << 62;
    QTest::newRow("11px bold") << 5 << 11 << 75;
    QTest::newRow("14px") << 8 << 14 << 50;
    QTest::newRow("22px bold") << 25 << 22 << 75;
    QTest::newRow("24px") << 26 << 24 << 50;
    QTest::newRow("27px bold") << 28 << 27 << 75;
    QTest::newRow("28px") << 29 << 28 << 50;
}

void TestSkin::fontTable()
{
    QFETCH(int, style);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    const QFont font = gSkin.GetFontStyle(CSkin::FontStyle(style));
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.weight(), weight);
    QVERIFY(!font.italic());
    QCOMPARE(font.family(), QStringLiteral("Avenir"));
    // Compares two truth values: style 28 must prefer antialiasing, and the other rows must not.
    QCOMPARE(font.styleStrategy() == QFont::PreferAntialias, style == 28);
}

void TestSkin::fontAliasesAndFallback()
{
    QCOMPARE(gSkin.GetFontStyle(CSkin::FS_14PX_BOLD_ALT), gSkin.GetFontStyle(CSkin::FS_14PX_BOLD));
    QCOMPARE(gSkin.GetFontStyle(CSkin::FS_11PX_ALT), gSkin.GetFontStyle(CSkin::FS_11PX));
    // The numbers just past the table, below it and far beyond it all get 14 px at normal weight,
    // the same as style 8.
    for (int out : { 30, -1, 99 }) {
        const QFont font = gSkin.GetFontStyle(CSkin::FontStyle(out));
        QCOMPARE(font.pixelSize(), 14);
        QCOMPARE(font.weight(), 50);
    }
    // "Avenir" and the faces some forms name are mapped to an installed stand-in.
    for (const char* name : { "Avenir", "Segoe UI", "Tahoma", "Lucida Grande" })
        QVERIFY2(!QFont::substitutes(QString::fromLatin1(name)).isEmpty(), name);
}

void TestSkin::pointsDrawAsPixels()
{
    // A form's "Avenir 12 pt" is 12 pixels high, on a widget as in a picture;
    // fonts given in pixels keep their size.
    QLabel label;
    QFont points(QStringLiteral("Avenir"));
    points.setPointSize(12);
    label.setFont(points);
    // QFontInfo tells the size of the font really used, where QFont would only repeat the request.
    QCOMPARE(QFontInfo(label.font()).pixelSize(), 12);
    // Pixels are points * dpi / 72, so 72 dpi keeps 12 pt at 12 px; at 96 dpi it would be 16.
    QCOMPARE(label.logicalDpiY(), 72);
    QImage image(10, 10, QImage::Format_ARGB32);
    // Giving QFont the image resolves the points against the image's resolution instead of the
    // screen's.
    QCOMPARE(QFontInfo(QFont(points, &image)).pixelSize(), 12);
    label.setFont(gSkin.GetFontStyle(CSkin::FS_15PX));
    QCOMPARE(QFontInfo(label.font()).pixelSize(), 15);
    // The style skin's point fonts follow.
    label.setFont(KZStyleSkin().GetFontStyle(3));
    QCOMPARE(QFontInfo(label.font()).pixelSize(), 10);
    // A widget given no font draws in the stand-in face at the desktop's 13.
    QLabel plain;
    QCOMPARE(QFontInfo(plain.font()).family(), QString::fromLatin1(platform::avenirSubstitute()));
    QCOMPARE(QFontInfo(plain.font()).pixelSize(), 13);
}

void TestSkin::colourTable_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    const QColor white(255, 255, 255);
    QTest::newRow("white") << 0 << white;
    QTest::newRow("slate") << 1 << QColor(97, 108, 114);
    QTest::newRow("white 2") << 2 << white;
    QTest::newRow("white 3") << 3 << white;
    QTest::newRow("pale mint") << 4 << QColor(204, 255, 238);
    QTest::newRow("dark grey") << 5 << QColor(88, 88, 88);
    QTest::newRow("green") << 6 << QColor(85, 179, 104);
    QTest::newRow("grey") << 7 << QColor(169, 169, 169);
    // The table ends at 7; numbers past it or below 0 give white, opaque like the rest.
    QTest::newRow("out of range") << 8 << white;
    QTest::newRow("negative") << -3 << white;
}

void TestSkin::colourTable()
{
    QFETCH(int, style);
    QFETCH(QColor, colour);
    const QColor c = gSkin.GetColorStyle(CSkin::ColorStyle(style));
    QCOMPARE(c, colour);
    QCOMPARE(c.alpha(), 255);
}

void TestSkin::imageNameForms()
{
    const QImage bare(gSkin.GetImagePath() + QStringLiteral("kit_probe_red.png"));
    // Two null images compare equal, so without this check the comparisons below would pass with
    // no picture loaded at all.
    QVERIFY(!bare.isNull());
    QCOMPARE(QImage(gSkin.GetImagePath() + QStringLiteral("/kit_probe_red.png")), bare);
    QCOMPARE(QImage(gSkin.GetImagePath() + QStringLiteral("./kit_probe_red.png")), bare);
    QVERIFY(QPixmap(gSkin.GetImagePath() + QStringLiteral("no_such_image.png")).isNull());
}

void TestSkin::emptyTitleExtra()
{
    // A new object, since the shared gSkin may already hold texts set by others.
    CSkin fresh;
    QVERIFY(fresh.GetTitleExText().isEmpty());
    QVERIFY(fresh.GetBackupPath().isEmpty());
    QCOMPARE(g_sAppLanguage, QStringLiteral("Chinese"));
}

void TestSkin::emailFormat_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("strictValid");
    QTest::newRow("plain") << "user_1@example.com" << true << true;
    QTest::newRow("two labels") << "a-b@mail.example.org" << true << true;
    // Neither pattern contains the other: this address passes only the strict one, and the last
    // two rows pass only the plain one.
    QTest::newRow("no dot") << "user@localhost" << false << true;
    QTest::newRow("no at") << "user.example.com" << false << false;
    QTest::newRow("trailing dot") << "user@example." << false << false;
    QTest::newRow("label starts with -") << "user@-example.com" << true << false;
    QTest::newRow("text before") << "x y@example.com" << true << false;
}

void TestSkin::emailFormat()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(bool, strictValid);
    const QRegularExpression re(gSkin.GetCheckEmailFormat());
    QCOMPARE(re.match(address).hasMatch(), valid);
    const QRegularExpression strict(KZStyleSkin::GetCheckEmailFormat());
    QCOMPARE(strict.match(address).hasMatch(), strictValid);
}

void TestSkin::styleSkinTables()
{
    KZStyleSkin skin;
    skin.SetImagePath(QStringLiteral(":/elsewhere/"));
    // The path set just before is not taken up: the getter still returns the fixed one.
    QCOMPARE(skin.GetImagePath(), QStringLiteral(":/KZRSC/Resources"));
    // Here a colour style is style sheet text, not a QColor; the values are those of CSkin's style
    // 1.
    QCOMPARE(skin.GetColorStyle(1), QStringLiteral("color:rgb(97, 108, 114);"));
    QCOMPARE(skin.GetColor(23), QColor(250, 98, 75));
    QCOMPARE(skin.GetColor(4), QColor(255, 255, 255));
    QCOMPARE(skin.GetFontStyle(5).pixelSize(), 9);
    QCOMPARE(skin.GetFontStyle(6).weight(), int(QFont::Bold));
    QCOMPARE(skin.GetFontStyle(41).pixelSize(), 27);
    QCOMPARE(skin.GetFontStyle(42).weight(), int(QFont::Bold));
    QCOMPARE(skin.GetFontStyle(46).pixelSize(), 32);
    // This font is set in points, for which pixelSize() would return -1; the ones above are set in
    // pixels. An unknown number such as 99 also gets 11 pt.
    QCOMPARE(skin.GetFontStyle(2).pointSize(), 11);
    QCOMPARE(skin.GetFontStyle(99).pointSize(), 11);
    double result = 0;
    // Returns how often the value was divided by 1024 and hands back the quotient through result:
    // 3 MiB takes 2 divisions and leaves 3.0.
    QCOMPARE(KZStyleSkin::GetDoubleMultiple(3.0 * 1024 * 1024, 1024, result), 2);
    QCOMPARE(result, 3.0);
    QCOMPARE(KZStyleSkin::GetTextPostfix(7), QStringLiteral("GB"));
}

void TestSkin::styleSkinSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("negative") << qint64(-5) << "0B";
    QTest::newRow("bytes") << qint64(1023) << "1023B";
    QTest::newRow("kilobytes") << qint64(2048) << "3KB";
    // The 7 bytes over 5 MiB are dropped, as megabytes are shown whole.
    QTest::newRow("megabytes") << qint64(5 * 1048576 + 7) << "5MB";
    // 1610612736 is 1.5 * 1024 * 1024 * 1024; of these rows only gigabytes carry two decimals.
    QTest::newRow("gigabytes") << qint64(1610612736) << "1.50GB";
}

void TestSkin::styleSkinSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(KZStyleSkin::GetFileSizeString(bytes), text);
}

void TestSkin::signalLocker()
{
    QObject object;
    QSignalSpy spy(&object, &QObject::objectNameChanged);
    {
        // Blocks the object's signals until the end of the inner block, where the locker's
        // destructor lets them through again.
        Utils::QtSignalLocker lock(&object);
        object.setObjectName(QStringLiteral("quiet"));
        QVERIFY(object.signalsBlocked());
    }
    QVERIFY(!object.signalsBlocked());
    object.setObjectName(QStringLiteral("heard"));
    // The change to "quiet" is dropped, not delivered late, so only "heard" is counted. The names
    // must differ, as setObjectName() signals nothing when the name stays the same.
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
