// The built-in image set: every image of the generator's table loads from
// ":/Resources/" at its size, every image the sources name is in it,
// animations animate, indicators show their state, and the images the
// application must not find stay out of the set. Every image has its
// "@2x" form for screens at ratio 2, drawn at twice the size rather than
// enlarged. The program's icon lies in the folders of the desktop's icon
// theme at each of the theme's sizes.

#include "ImageTable.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using imagegen::ImageEntry;
using imagegen::ImageTable;

class tst_Resources : public QObject {
    Q_OBJECT

private slots:
    void everyTableImageLoadsAtItsSize();
    void doubleFormIsDrawnNotEnlarged_data();
    void doubleFormIsDrawnNotEnlarged();
    void imagesTheCodeNamesAreInTheSet();
    void animationsPlay_data();
    void animationsPlay();
    void callerSpellingsFindTheSameImage_data();
    void callerSpellingsFindTheSameImage();
    void indicatorShowsItsState_data();
    void indicatorShowsItsState();
    void emptyKindsAreGrey_data();
    void emptyKindsAreGrey();
    void absentImagesStayAbsent_data();
    void absentImagesStayAbsent();
    void folderHoldsExactlyTheTable();
    void appIconAtEveryThemeSize();
};

namespace {

// Names the application asks for that the set does not hold.
const char* const kAbsentNames[] = { "LineEdit.png", "ProgressBar_1.png", "ProgressBar_2.png",
    "default_zip.png", "wechatReceive.png", "wechatSend.png", "wechat_receive_zip.png",
    "wechat_send_zip.png", "back160-1.png", "back160-2.png", "back160-3.png", "connectfunc.png",
    "clean1.png", "clean2.png", "appManager1.png", "appManager2.png", "warning.png" };

// Why the image of the set is not what its table entry says; empty when it is.
QString imageFault(const ImageEntry& entry)
{
    QImageReader reader(QStringLiteral(":/Resources/") + entry.fileName());
    const QImage image = reader.read();
    if (image.isNull())
        return reader.errorString();
    if (image.size() != QSize(entry.width, entry.height))
        return QString("%1x%2").arg(image.width()).arg(image.height());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) != argb.pixel(0, 0))
                return QString();
    return QStringLiteral("a single flat colour");
}

} // namespace

void tst_Resources::everyTableImageLoadsAtItsSize()
{
    QStringList obLFaults;
    for (const ImageEntry& entry : ImageTable::entries()) {
        if (!entry.inResourceSet())
            continue;
        const QString strFault = imageFault(entry);
        if (!strFault.isEmpty())
            obLFaults << entry.fileName() + ": " + strFault;
    }
    QVERIFY2(obLFaults.isEmpty(), qPrintable(obLFaults.join("; ")));
}

namespace {

// The frames of an image file (one for a still picture), as ARGB.
QVector<QImage> readFrames(const QString& path)
{
    QVector<QImage> frames;
    QImageReader reader(path);
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    return frames;
}

// The mean difference per colour channel, 0 to 255, between a picture and
// a drawn form of twice its size taken down by averaging each 2x2 block.
double meanDifferenceToHalf(const QImage& single, const QImage& twice)
{
    double sum = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y);
            const QRgb block[] = { twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1) };
            const auto channel = [&block](int (*part)(QRgb)) {
                return (part(block[0]) + part(block[1]) + part(block[2]) + part(block[3])) / 4.0;
            };
            sum += qAbs(qRed(a) - channel(qRed)) + qAbs(qGreen(a) - channel(qGreen))
                + qAbs(qBlue(a) - channel(qBlue)) + qAbs(qAlpha(a) - channel(qAlpha));
        }
    }
    return sum / (4.0 * single.width() * single.height());
}

} // namespace

void tst_Resources::doubleFormIsDrawnNotEnlarged_data()
{
    QTest::addColumn<QString>("name");
    for (const ImageEntry& entry : ImageTable::entries()) {
        if (entry.inResourceSet())
            QTest::newRow(entry.name) << entry.fileName();
    }
}

void tst_Resources::doubleFormIsDrawnNotEnlarged()
{
    // "name@2x" shows the same picture as "name" at twice the size, frame for
    // frame (taken down to 1x it stays within a tenth of the colour range of
    // it; another state of the same picture lies far beyond), and is drawn
    // at that size: no frame of it is the 1x frame smoothly enlarged, and at
    // least one is not the 1x frame enlarged pixel for pixel.
    QFETCH(QString, name);
    const ImageEntry* pEntry = ImageTable::find(name);
    QVERIFY(pEntry);
    const QString strDouble = pEntry->fileName(imagegen::kHiDpiScale);
    QCOMPARE(strDouble, QString(name).insert(name.lastIndexOf('.'), QLatin1String("@2x")));
    const QVector<QImage> obLSingle = readFrames(QStringLiteral(":/Resources/") + name);
    const QVector<QImage> obLDouble = readFrames(QStringLiteral(":/Resources/") + strDouble);
    QVERIFY2(!obLDouble.isEmpty(), qPrintable(strDouble + " is not in the set"));
    QCOMPARE(obLDouble.size(), obLSingle.size());
    // Qt reads the density from the name: the form draws at its 1x size.
    QImageReader obReader(QStringLiteral(":/Resources/") + strDouble);
    QCOMPARE(obReader.read().devicePixelRatio(), qreal(imagegen::kHiDpiScale));
    bool bFiner = false;
    for (int i = 0; i < obLSingle.size(); ++i) {
        const QImage& single = obLSingle.at(i);
        const QImage& twice = obLDouble.at(i);
        QCOMPARE(twice.size(), pEntry->size(imagegen::kHiDpiScale));
        const QImage nearest
            = single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QImage smooth
            = single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(twice != smooth, qPrintable(QString("frame %1 is the 1x frame enlarged").arg(i)));
        bFiner = bFiner || twice != nearest;
        const double dDifference = meanDifferenceToHalf(single, twice);
        QVERIFY2(dDifference < 25,
            qPrintable(
                QString("frame %1 differs from the 1x frame by %2").arg(i).arg(dDifference)));
    }
    QVERIFY2(bFiner, "the 1x picture enlarged pixel for pixel");
}

void tst_Resources::imagesTheCodeNamesAreInTheSet()
{
    // Every whole image name written in the application's sources is in the
    // set, or one of the names that stay absent (suffixes such as
    // "_hover.png" are completed at run time).
    QSet<QString> obAbsent;
    for (const char* pszName : kAbsentNames)
        obAbsent.insert(QLatin1String(pszName));
    const QRegularExpression obName(
        QStringLiteral("\"(?::/Resources/+(?:\\./)?)?([A-Za-z0-9][A-Za-z0-9_-]*\\.(?:png|gif|jpg))\""));
    const QDir obRoot(QStringLiteral(KZ_SOURCE_DIR));
    QStringList obLMissing;
    int nNames = 0;
    QDirIterator it(obRoot.path(), { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = obRoot.relativeFilePath(it.next());
        if (strPath.startsWith("build") || strPath.startsWith("tests/")
            || strPath.startsWith("tools/") || strPath.startsWith("kzdriver/"))
            continue;
        QFile obFile(it.filePath());
        if (!obFile.open(QIODevice::ReadOnly))
            continue;
        const QString strText = QString::fromUtf8(obFile.readAll());
        for (auto match = obName.globalMatch(strText); match.hasNext();) {
            const QString strImage = match.next().captured(1);
            ++nNames;
            if (!ImageTable::find(strImage) && !obAbsent.contains(strImage))
                obLMissing << strPath + ": " + strImage;
        }
    }
    QVERIFY(nNames > 0);
    QVERIFY2(obLMissing.isEmpty(), qPrintable(obLMissing.join("; ")));
}

void tst_Resources::animationsPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("playOnce");
    for (const ImageEntry& entry : ImageTable::entries()) {
        if (!entry.isAnimation())
            continue;
        for (int scale : entry.scales()) {
            const QString name = entry.fileName(scale);
            QTest::newRow(qPrintable(name)) << name << entry.playOnce;
        }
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
    QTest::addColumn<QString>("reference");
    const QString warning = QStringLiteral(":/Resources/tip_warning.png");
    QTest::newRow("bare") << warning << warning;
    QTest::newRow("leading slash") << QStringLiteral(":/Resources//tip_warning.png") << warning;
    QTest::newRow("leading dot") << QStringLiteral(":/Resources/./tip_warning.png") << warning;
    // The loader completes a name given without its extension.
    QTest::newRow("no extension") << QStringLiteral(":/Resources/avatar_def")
                                  << QStringLiteral(":/Resources/avatar_def.png");
}

void tst_Resources::callerSpellingsFindTheSameImage()
{
    QFETCH(QString, path);
    QFETCH(QString, reference);
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image, QImage(reference));
}

namespace {

enum Mark { Unticked, Ticked, Partial };

QImage loadImage(const QString& name)
{
    return QImage(QStringLiteral(":/Resources/") + name).convertToFormat(QImage::Format_ARGB32);
}

bool isBlue(QRgb c)
{
    return qAlpha(c) > 200 && qBlue(c) > 200 && qRed(c) < 150;
}

bool isLight(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220;
}

// Mean saturation of the opaque pixels.
double saturation(const QImage& image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() < 128)
                continue;
            sum += c.hsvSaturationF();
            ++count;
        }
    }
    return count ? sum / count : 0;
}

} // namespace

void tst_Resources::indicatorShowsItsState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mark");
    const struct {
        const char* name;
        Mark mark;
    } rows[] = {
        { "checkState1.png", Unticked },
        { "checkState4.png", Unticked },
        { "checkState3.png", Partial },
        { "checkState6.png", Partial },
        { "checkState5.png", Ticked },
        { "checkState2.png", Ticked },
        { "checkbox1_normal.png", Unticked },
        { "checkbox1_hover.png", Unticked },
        { "checkbox1_selected.png", Ticked },
        { "checkbox1_selected_hover.png", Ticked },
        { "checkbox1_half_selected.png", Partial },
        { "checkbox1_half_selected_hover.png", Partial },
        { "checkbox2_normal.png", Unticked },
        { "checkbox2_hover.png", Unticked },
        { "checkbox2_selected.png", Ticked },
        { "checkbox2_selected_hover.png", Ticked },
        { "checkbox2_half_selected.png", Partial },
        { "checkbox2_half_selected_hover.png", Partial },
        { "radio_normal.png", Unticked },
        { "radio_hover.png", Unticked },
        { "radio_selected.png", Ticked },
        { "radio_pressing.png", Ticked },
    };
    for (const auto& row : rows) {
        const ImageEntry* entry = ImageTable::find(QLatin1String(row.name));
        QVERIFY(entry);
        for (int scale : entry->scales()) {
            const QString name = entry->fileName(scale);
            QTest::newRow(qPrintable(name)) << name << int(row.mark);
        }
    }
}

void tst_Resources::indicatorShowsItsState()
{
    // Unticked boxes are light inside; a tick leaves the centre blue; the
    // partial bar is white across the centre with blue above it.
    QFETCH(QString, name);
    QFETCH(int, mark);
    const QImage image = loadImage(name);
    QVERIFY(!image.isNull());
    const QRgb centre = image.pixel(image.width() / 2, image.height() / 2 - 1);
    const QRgb upper = image.pixel(image.width() / 2, image.height() / 4 + 1);
    const QRgb offTick = image.pixel(image.width() * 3 / 10, image.height() * 3 / 10);
    switch (mark) {
    case Unticked:
        QVERIFY(isLight(centre));
        QVERIFY(isLight(upper));
        QVERIFY(!isBlue(offTick));
        break;
    case Ticked:
        QVERIFY(isBlue(centre) || isBlue(offTick));
        break;
    case Partial: {
        // The bar covers the middle rows; at 12 px it is shared by two.
        const QRgb below = image.pixel(image.width() / 2, image.height() / 2);
        QVERIFY(qRed(centre) > 170 || qRed(below) > 170);
        QVERIFY(isBlue(upper));
        break;
    }
    }
}

void tst_Resources::emptyKindsAreGrey_data()
{
    // Each "no data" or "no item" picture against the picture of the same
    // kind with records.
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("full");
    for (const ImageEntry& entry : ImageTable::entries()) {
        const QString empty = entry.fileName();
        QString full;
        if (empty.contains(QLatin1String("_no_data")))
            full = QString(empty).remove(QLatin1String("_no_data"));
        else if (empty.contains(QLatin1String("_no_item")))
            full = QString(empty).remove(QLatin1String("_no_item"));
        else
            continue;
        if (!ImageTable::find(full) && empty.contains(QLatin1String("_no_item")))
            full = QString(empty).replace(QLatin1String("_no_item"), QLatin1String("_selected"));
        if (ImageTable::find(full))
            QTest::newRow(entry.name) << empty << full;
    }
}

void tst_Resources::emptyKindsAreGrey()
{
    QFETCH(QString, empty);
    QFETCH(QString, full);
    const double grey = saturation(loadImage(empty));
    QVERIFY2(grey < 0.12, "an empty kind must look grey");
    QVERIFY2(saturation(loadImage(full)) > grey + 0.12, "a kind with records must show its colour");
}

void tst_Resources::absentImagesStayAbsent_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : kAbsentNames)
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
    // Every committed image is in the table (so in the .qrc) at each of its
    // scales, and nothing else is.
    QStringList expected;
    for (const ImageEntry& entry : ImageTable::entries()) {
        if (!entry.inResourceSet())
            continue;
        for (int scale : entry.scales())
            expected << entry.fileName(scale);
    }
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

void tst_Resources::appIconAtEveryThemeSize()
{
    // The install step copies exactly these files into the user's icon
    // theme; each is drawn at its own size, and no other file lies there.
    const int kThemeSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256, 512 };
    const QDir root(QStringLiteral(KZ_SOURCE_DIR "/Resources"));
    QStringList expected;
    for (int nSide : kThemeSizes) {
        const QString strName = QStringLiteral("icons/hicolor/%1x%1/apps/kadropro.png").arg(nSide);
        expected << strName;
        const QImage image(root.filePath(strName));
        QVERIFY2(!image.isNull(), qPrintable(strName));
        QCOMPARE(image.size(), QSize(nSide, nSide));
        QVERIFY2(image.hasAlphaChannel(), qPrintable(strName));
        const ImageEntry* pEntry = ImageTable::find(strName);
        QVERIFY2(pEntry && !pEntry->inResourceSet(), qPrintable(strName));
    }
    expected.sort();
    QStringList found;
    QDirIterator it(root.filePath(QStringLiteral("icons")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(!QFile::exists(QStringLiteral(":/Resources/icons")));
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
