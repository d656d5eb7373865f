// The built-in image set: every image of the generator's table loads from
// ":/Resources/" at its size, animations animate, and the images the
// application must not find stay out of the set.

#include "ImageTable.h"

#include <QDir>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <QSet>
#include <QtTest>

using imagegen::ImageSpec;
using imagegen::ImageTable;

class tst_Resources : public QObject {
    Q_OBJECT

private slots:
    void imageLoadsAtTableSize_data();
    void imageLoadsAtTableSize();
    void animationsPlay_data();
    void animationsPlay();
    void callerSpellingsFindTheSameImage_data();
    void callerSpellingsFindTheSameImage();
    void absentImagesStayAbsent_data();
    void absentImagesStayAbsent();
    void folderHoldsExactlyTheTable();
};

void tst_Resources::imageLoadsAtTableSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const ImageSpec& spec : ImageTable::entries())
        QTest::newRow(spec.name) << spec.fileName() << QSize(spec.width, spec.height);
}

void tst_Resources::imageLoadsAtTableSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QImageReader reader(QStringLiteral(":/Resources/") + name);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // Something is drawn: not a blank canvas.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height() && colours.size() < 2; ++y)
        for (int x = 0; x < argb.width() && colours.size() < 2; ++x)
            colours.insert(argb.pixel(x, y));
    QVERIFY2(colours.size() > 1, "the image is a single flat colour");
}

void tst_Resources::animationsPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("playOnce");
    for (const ImageSpec& spec : ImageTable::entries()) {
        if (spec.isAnimation())
            QTest::newRow(spec.name) << spec.fileName() << spec.playOnce;
    }
}

void tst_Resources::animationsPlay()
{
    QFETCH(QString, name);
    QFETCH(bool, playOnce);
    QVERIFY(name.endsWith(QLatin1String(".gif")));
    QMovie movie(QStringLiteral(":/Resources/") + name);
    QVERIFY(movie.isValid());
    QVERIFY2(movie.frameCount() > 1, "a still picture, not an animation");
    // The success mark plays once and rests on its last frame; the others loop forever.
    QCOMPARE(movie.loopCount(), playOnce ? 0 : -1);
    // Frames differ: the picture moves.
    QImageReader reader(QStringLiteral(":/Resources/") + name);
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
    bool moves = false;
    while (reader.canRead() && !moves)
        moves = reader.read().convertToFormat(QImage::Format_ARGB32) != first;
    QVERIFY(moves);
}

void tst_Resources::callerSpellingsFindTheSameImage_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("bare") << QStringLiteral(":/Resources/tip_warning.png");
    QTest::newRow("leading slash") << QStringLiteral(":/Resources//tip_warning.png");
    QTest::newRow("leading dot") << QStringLiteral(":/Resources/./tip_warning.png");
}

void tst_Resources::callerSpellingsFindTheSameImage()
{
    QFETCH(QString, path);
    const QImage reference(QStringLiteral(":/Resources/tip_warning.png"));
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image, reference);
}

void tst_Resources::absentImagesStayAbsent_data()
{
    QTest::addColumn<QString>("path");
    // Names the application asks for that the set does not hold.
    const char* names[] = { "LineEdit.png", "ProgressBar_1.png", "ProgressBar_2.png",
        "default_zip.png", "wechatReceive.png", "wechatSend.png", "wechat_receive_zip.png",
        "wechat_send_zip.png", "back160-1.png", "back160-2.png", "back160-3.png", "connectfunc.png",
        "clean1.png", "clean2.png", "appManager1.png", "appManager2.png", "warning.png",
        "down_arrow.png", "up_arrow.png" };
    for (const char* name : names)
        QTest::newRow(name) << QStringLiteral(":/Resources/") + QLatin1String(name);
    // Folders outside the one image root.
    QTest::newRow("logo of another root") << QStringLiteral(":/VestrelClean/Resources/logo.png");
    QTest::newRow("arrow of another root") << QStringLiteral(":/VestrelClean/Resources/xlr.png");
}

void tst_Resources::absentImagesStayAbsent()
{
    QFETCH(QString, path);
    QVERIFY(!QFile::exists(path));
    QVERIFY(QPixmap(path).isNull());
}

void tst_Resources::folderHoldsExactlyTheTable()
{
    // Every committed image is in the table (so in the .qrc), and nothing else is.
    QStringList expected;
    for (const ImageSpec& spec : ImageTable::entries())
        expected << spec.fileName();
    expected.sort();
    QDir dir(QStringLiteral(KZ_SOURCE_DIR "/Resources"));
    QStringList found = dir.entryList(
        { QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.jpg") }, QDir::Files,
        QDir::Name);
    found.sort();
    QCOMPARE(found, expected);
    QStringList compiled = QDir(QStringLiteral(":/Resources")).entryList(QDir::Files, QDir::Name);
    compiled.sort();
    QCOMPARE(compiled, expected);
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
