// The photo pages' parts without a device: size texts, date texts, the
// tiles' default pictures, the preview tile, the attachment grid against the
// records' flags, and the large-file filters.

#include "../shell/ShellFixture.h"

#include "CImageShowWid.h"
#include "CSkin.h"
#include "DeviceRecords.h"
#include "EraseImageControls.h"
#include "ImageCompressionScanReslut.h"
#include "ImageControls.h"
#include "ImageExportBrowseView.h"
#include "ImagePreviewControls.h"
#include "KZCustomModelItem.h"
#include "KZStyleLabel.h"
#include "LargeFilesCleanCheckBox.h"
#include "LargeFilesCleanPhotoIcon.h"
#include "LargeFilesCleanView.h"
#include "PHOTO_DATA.h"
#include "PhotoView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

namespace {

// Typed as qint64 so that products stay in 64 bits. The 2 GiB row multiplies it by 2048 and gets
// 2147483648, one more than a 32-bit int can hold.
constexpr qint64 kMiB = 1024 * 1024;

// Device time of a UTC date and time (seconds since 2001-01-01).
qint64 deviceTime(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    // 978307200 is the Unix time of 2001-01-01 00:00 UTC, so that moment becomes 0. For example
    // 2024-02-29 12:00 is 1709208000 in Unix time and 730900800 here.
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC).toSecsSinceEpoch() - 978307200;
}

// Records of attachments: counts per day, newest day first in the list.
QList<PHOTO_INFO> attachments(const QList<int>& obLCounts)
{
    QList<PHOTO_INFO> obLInfos;
    for (int d = 0; d < obLCounts.size(); ++d) {
        for (int i = 0; i < obLCounts.at(d); ++i) {
            PHOTO_INFO stInfo;
            // Read before the append, so ids start at 1 while the numbers in the file names start
            // at 0.
            stInfo.llId = quint64(obLInfos.size() + 1);
            stInfo.strName = QString("att%1.jpg").arg(obLInfos.size());
            stInfo.tmDate = deviceTime(2024, 3, 10 - d);
            stInfo.bChecked = false; // the grid ticks every record when built
            obLInfos.append(stInfo);
        }
    }
    return obLInfos;
}

// Counts the flags in the records, not the boxes on screen, so records that have no tile yet are
// counted too.
int checkedCount(const QList<PHOTO_INFO>& obLInfos)
{
    int n = 0;
    for (const PHOTO_INFO& stInfo : obLInfos)
        n += stInfo.bChecked;
    return n;
}

// The expected picture for a default image. It ignores the aspect ratio and scales without
// smoothing, because the tests compare pixel by pixel and another scaling mode would give
// different pixels.
QImage skinThumb(const char* pszName, int w, int h)
{
    return QImage(gSkin.GetImagePath() + pszName)
        .scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The name is what follows the last slash, so "/x.mp4dir/a.mov" is named "a.mov" and the folder's
// ".mp4" remains only in the path.
ScanResultInfo largeFile(const QString& strPath, qint64 llSize)
{
    ScanResultInfo stInfo;
    stInfo.strPath = strPath;
    stInfo.strName = strPath.section('/', -1);
    stInfo.llSize = llSize;
    return stInfo;
}

// Takes row i of the table to be entry i of the list, so it holds only while the table keeps the
// list's order. Names come back in that order, which lets tests compare whole lists.
QStringList shownNames(const LargeFilesCleanView& obPage, const QList<ScanResultInfo>& obLFiles)
{
    QStringList obLNames;
    for (int i = 0; i < obLFiles.size(); ++i) {
        if (!obPage.form().tableView->isRowHidden(i))
            obLNames << obLFiles.at(i).strName;
    }
    return obLNames;
}

// Reads the ticks from the records alone. Where the table's own items matter, the tests compare
// rows() with the records separately.
QStringList tickedNames(const QList<ScanResultInfo>& obLFiles)
{
    QStringList obLNames;
    for (const ScanResultInfo& stInfo : obLFiles) {
        if (stInfo.bChecked)
            obLNames << stInfo.strName;
    }
    return obLNames;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase first. A slot
// whose name ends in _data is not a test itself but fills the rows for the test of the same name,
// which then runs once for each row.
class TstPhotoWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeText_data();
    void sizeText();
    void dateText_data();
    void dateText();
    void attachmentDateText_data();
    void attachmentDateText();
    void defaultPictures_data();
    void defaultPictures();
    void previewTile();
    void gridFirstBatchAndScroll();
    void gridSelectAllOffThenOneTile();
    void gridPerDateBox();
    void gridRefreshInit();
    void gridSecondWeChatAccount_data();
    void gridSecondWeChatAccount();
    void gridViewOnly();
    void largeFileFilters_data();
    void largeFileFilters();
    void largeFileHiddenRowLosesTick();
    void largeFileHeaderAfterUnappliedChoice();
    void nothingQueuedKeepsThePage_data();
    void textFilesWithoutNul_data();
    void textFilesWithoutNul();
    void photosByDate();
    void largeFileCells();
    void nothingQueuedKeepsThePage();

private:
    // Shared by the tests as a scratch folder and deleted with the test object. "missing.jpg" and
    // "no-preview.jpg" must never be created in it, since tests rely on their absence.
    QTemporaryDir m_obDir;
};

void TstPhotoWidgets::textFilesWithoutNul_data()
{
    // Files as an editor writes them, with no NUL byte, and with one.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain text") << QByteArray("Portuguese");
    // The length is given because a QByteArray built from a plain C string stops at the first NUL.
    // Ten letters, the NUL and four more letters make 15.
    QTest::newRow("text, NUL, rest") << QByteArray("Portuguese\0junk", 15);
}

void TstPhotoWidgets::textFilesWithoutNul()
{
    // The language marker widens the photo page's buttons; the table style
    // file styles the large files table.
    QFETCH(QByteArray, bytes);
    // The marker lies beside the test program, outside any temporary folder, so it has to be
    // removed by hand afterwards.
    const QString strMarker = QCoreApplication::applicationDirPath() + "/language/language";
    QDir().mkpath(QFileInfo(strMarker).path());
    // Declared before the guard, so it is destroyed after it: the old working directory is back in
    // place before this folder is deleted.
    QTemporaryDir obCwd;
    const QString strOld = QDir::currentPath();
    QDir::setCurrent(obCwd.path());
    // Runs on a failed check too, since QVERIFY and QCOMPARE return from the function. A marker
    // left behind would widen the buttons of photo pages built by later tests.
    auto restore = qScopeGuard([&] {
        QFile::remove(strMarker);
        QDir::setCurrent(strOld);
    });
    const QByteArray obRule("QTableView { background: rgb(1, 2, 3); }");
    const int nNul = bytes.indexOf('\0');
    // Gives the style file the same ending as the marker. Without a NUL it is the rule alone; with
    // one, found at index 10, the rule is followed by the NUL and "junk", and the page must still
    // end up with the rule alone.
    const QByteArray obSheet = nNul < 0 ? obRule : obRule + bytes.mid(nNul);
    const QList<QPair<QString, QByteArray>> obLFiles
        = { { strMarker, bytes }, { QStringLiteral("Nofile.qss"), obSheet } };
    // Both files must be complete before the pages are built, as the checks follow directly after
    // construction. Each QFile closes, and so flushes, at the end of its turn.
    for (const auto& stFile : obLFiles) {
        QFile obFile(stFile.first);
        QVERIFY(obFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        obFile.write(stFile.second);
    }
    ImageCompressionScanReslut obPhotos;
    QCOMPARE(obPhotos.form().pushButton_export->size(), QSize(210, 31));
    QCOMPARE(obPhotos.form().pushButton_compress->size(), QSize(210, 31));
    LargeFilesCleanView obLarge;
    QCOMPARE(obLarge.form().tableView->styleSheet(), QString::fromUtf8(obRule));
}

void TstPhotoWidgets::photosByDate()
{
    // The day's records in list order, each tile pointing at its record;
    // the export page shows previews, the scan result the files themselves.
    QList<PHOTO_INFO> obLPhotos;
    // The day asked for comes first and last with another day between, so a search that stopped at
    // the first different date would find one record instead of two.
    for (const char* pszDay : { "2024-03-01", "2024-02-29", "2024-03-01" }) {
        PHOTO_INFO stPhoto;
        stPhoto.strDate = pszDay;
        stPhoto.strPath = QStringLiteral("/DCIM/%1.MOV").arg(obLPhotos.size());
        stPhoto.strThumbPath = QStringLiteral("/thumbs/%1.JPG").arg(obLPhotos.size());
        stPhoto.llSize = 100 + obLPhotos.size();
        stPhoto.nType = 1;
        // Records 0 and 1 are ticked and record 2 is not, so the two matches differ and a fixed
        // value for bSelected would fail on one of them.
        stPhoto.bChecked = obLPhotos.size() != 2;
        obLPhotos.append(stPhoto);
    }
    ImageExportBrowseView obExport;
    CImageShowWid obScan(1, &obLPhotos);
    const QList<PHOTO_DATA*> obLExport = obExport.HandlePhotosByDate(&obLPhotos, "2024-03-01");
    const QList<PHOTO_DATA*> obLScan = obScan.HandlePhotosByDate(&obLPhotos, "2024-03-01");
    QCOMPARE(obLExport.size(), 2);
    QCOMPARE(obLScan.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Match 0 is record 0 and match 1 is record 2. It is taken by reference because pInfo must
        // be the address of the record in this list, not of a copy.
        PHOTO_INFO& stRecord = obLPhotos[i * 2];
        QCOMPARE(obLExport.at(i)->pInfo, &stRecord);
        QCOMPARE(obLExport.at(i)->strPath, stRecord.strThumbPath);
        QCOMPARE(obLScan.at(i)->strPath, stRecord.strPath);
        QCOMPARE(obLScan.at(i)->llSize, stRecord.llSize);
        QCOMPARE(obLScan.at(i)->nType, 1);
        QCOMPARE(obLScan.at(i)->bSelected, stRecord.bChecked);
    }
    QVERIFY(obExport.HandlePhotosByDate(&obLPhotos, "2023-01-01").isEmpty());
    // The caller owns the returned entries and deletes them here. The records they point to still
    // belong to obLPhotos.
    qDeleteAll(obLExport);
    qDeleteAll(obLScan);
}

void TstPhotoWidgets::largeFileCells()
{
    LargeFilesCleanCheckBox obBox;
    QCOMPARE(obBox.form().checkBox->size(), QSize(12, 12));
    obBox.setCheckBoxCurrentRowColumn(3, 1);
    QSignalSpy obClicked(&obBox, &LargeFilesCleanCheckBox::clickedTable);
    // A change made from code has to emit the signal just as a click would, carrying the row and
    // column set above.
    obBox.setCheckBoxState(true);
    QCOMPARE(obBox.getCheckBoxState(), Qt::Checked);
    QCOMPARE(obClicked.count(), 1);
    QCOMPARE(obClicked.at(0).at(0).toInt(), 3);
    QCOMPARE(obClicked.at(0).at(1).toInt(), 1);
    obBox.setCheckBoxState(true); // no change, no signal
    QCOMPARE(obClicked.count(), 1);

    LargeFilesCleanPhotoIcon obIcon;
    QPixmap obPicture(200, 100);
    obPicture.fill(Qt::red);
    obIcon.SetLargeFilesPixmap(obPicture);
    const QLabel* pLabel = obIcon.form().label;
    QCOMPARE(pLabel->size(), QSize(47, 41));
    QVERIFY(pLabel->hasScaledContents());
    // The label keeps the full 200 x 100 picture and stretches it to 47 x 41 when painting, so the
    // picture's own size must not change.
    QCOMPARE(pLabel->pixmap(Qt::ReturnByValue).size(), obPicture.size());
}

// Runs before the other tests, and a failure here stops them from running. The image path ends in
// a slash because skinThumb() appends the file name directly to it.
void TstPhotoWidgets::initTestCase()
{
    gSkin.SetImagePath(":/Resources/");
    QVERIFY(m_obDir.isValid());
}

void TstPhotoWidgets::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << quint64(0) << "0.00Byte";
    QTest::newRow("1024 is not above 1024") << quint64(1024) << "1024.00Byte";
    QTest::newRow("1025") << quint64(1025) << "1.00KB";
    QTest::newRow("1 MiB") << quint64(kMiB) << "1024.00KB";
    QTest::newRow("1.5 MiB") << quint64(kMiB * 3 / 2) << "1.50MB";
    QTest::newRow("3 MiB") << quint64(3 * kMiB) << "3.00MB";
    QTest::newRow("2 GiB") << quint64(2048) * kMiB << "2.00GB";
}

void TstPhotoWidgets::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ImageCompressionScanReslut::SizeText(bytes), text);
}

void TstPhotoWidgets::dateText_data()
{
    QTest::addColumn<qint64>("deviceTime");
    QTest::addColumn<QString>("date");
    // The rows sit around the end of February and close to midnight, where a wrong leap year rule
    // or a shift of a few hours would give the neighbouring day.
    QTest::newRow("29 February 2024") << deviceTime(2024, 2, 29) << "2024-02-29";
    QTest::newRow("1 March 2024, just after midnight")
        << deviceTime(2024, 3, 1, 0, 0, 1) << "2024-03-01";
    QTest::newRow("28 February 2023, last second")
        << deviceTime(2023, 2, 28, 23, 59, 59) << "2023-02-28";
    // 29 February 1972 as a device time lies 31 calendar years on.
    QTest::newRow("1972-based 29 February") << qint64(68169600 + 43200) << "2003-03-01";
}

void TstPhotoWidgets::dateText()
{
    QFETCH(qint64, deviceTime);
    QFETCH(QString, date);
    PHOTO_INFO stInfo;
    stInfo.tmDate = deviceTime;
    // The export page and the attachment grid date a record alike.
    QCOMPARE(ImageExportBrowseView::DateText(stInfo), date);
    QCOMPARE(PhotoView::DateText(stInfo), date);
}

void TstPhotoWidgets::attachmentDateText_data()
{
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<QString>("date");
    QTest::newRow("seconds in the date field")
        << QString::number(deviceTime(2024, 2, 29)) << "2024-02-29";
    // Text that is not a number counts as 0 seconds, which is the first day of device time. It is
    // not parsed as a date, even though it looks like one.
    QTest::newRow("a formatted date reads as 0") << "2024-02-29"
                                                 << "2001-01-01";
    QTest::newRow("no time at all: today") << "" << QDate::currentDate().toString("yyyy-MM-dd");
}

void TstPhotoWidgets::attachmentDateText()
{
    QFETCH(QString, dateField);
    QFETCH(QString, date);
    PHOTO_INFO stInfo;
    // A zero tmDate makes the date field decide. dateText() covers the other case, where tmDate is
    // set and the field is empty.
    stInfo.tmDate = 0;
    stInfo.strDate = dateField;
    QCOMPARE(PhotoView::DateText(stInfo), date);
}

void TstPhotoWidgets::defaultPictures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("file"); // "missing", "broken" or "picture"
    QTest::addColumn<QString>("picture"); // expected default, empty for none, "own"
    QTest::addColumn<bool>("shortForm");
    // The file here is a readable picture and the Word image is still expected: for this type the
    // suffix decides, not the file's content. The upper case suffix also shows that case does not
    // matter.
    QTest::newRow("document DOCX") << 100049 << "DOCX"
                                   << "picture"
                                   << "default_word.png" << false;
    QTest::newRow("document pdf") << 100049 << "pdf"
                                  << "missing"
                                  << "default_pdf.png" << false;
    QTest::newRow("document txt") << 100049 << "txt"
                                  << "missing" << QString() << false;
    QTest::newRow("document zip (no such picture)") << 100049 << "zip"
                                                    << "missing" << QString() << false;
    QTest::newRow("photo missing") << 0 << ""
                                   << "missing"
                                   << "default_photo.png" << false;
    // The file exists but cannot be decoded, so checking for existence alone would not be enough
    // to choose the default.
    QTest::newRow("photo undecodable") << 3 << ""
                                       << "broken"
                                       << "default_photo.png" << false;
    QTest::newRow("video 43 missing") << 43 << ""
                                      << "missing"
                                      << "default_video.png" << false;
    QTest::newRow("audio missing") << 34 << ""
                                   << "missing"
                                   << "default_audio.png" << false;
    QTest::newRow("other type missing") << 7 << ""
                                        << "missing" << QString() << false;
    QTest::newRow("photo present") << 0 << ""
                                   << "picture"
                                   << "own" << false;
    // The short form has its own rules: type 1 gets the video picture here, while type 34, which
    // has an audio picture in the long form, gets none.
    QTest::newRow("short form, video") << 1 << ""
                                       << "missing"
                                       << "default_video.png" << true;
    QTest::newRow("short form, audio") << 34 << ""
                                       << "missing" << QString() << true;
}

void TstPhotoWidgets::defaultPictures()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(bool, shortForm);
    QString strPath = m_obDir.path() + "/missing.jpg";
    QImage obOwn(300, 200, QImage::Format_RGB32);
    obOwn.fill(qRgb(10, 200, 30));
    if (file == "picture") {
        strPath = m_obDir.path() + "/own.png";
        // PNG keeps the pixels exactly, so the loaded picture can be compared with obOwn. The 300
        // x 200 size makes the label scale it and change its proportions.
        obOwn.save(strPath, "PNG");
    } else if (file == "broken") {
        strPath = m_obDir.path() + "/broken.jpg";
        QFile obFile(strPath);
        QVERIFY(obFile.open(QIODevice::WriteOnly));
        obFile.write("not a picture");
    }
    KZStyleLabel obLabel;
    obLabel.SetFileSuffixName(suffix);
    // The short form takes no size, so 120 x 110 is the size it is expected to choose itself. The
    // long form is passed its size.
    const int w = shortForm ? 120 : 100;
    const int h = shortForm ? 110 : 100;
    if (shortForm)
        obLabel.loadPhotoData(strPath, 1, 10, type);
    else
        obLabel.loadPhotoData(strPath, 1, 10, w, h, false, type, 0);
    // Images in different formats never compare equal, so both sides are brought to RGB32 first.
    // That also drops the alpha, which is checked separately below.
    const QImage obShown = obLabel.normalPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.isEmpty()) {
        QVERIFY(obLabel.normalPixmap().isNull());
        // With no picture there is no checked look to examine either.
        return;
    }
    const QImage obExpected = picture == "own"
        ? obOwn.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        : skinThumb(qPrintable(picture), w, h);
    QCOMPARE(obShown, obExpected.convertToFormat(QImage::Format_RGB32));
    // The checked look is the same picture almost transparent.
    QCOMPARE(qAlpha(obLabel.checkedPixmap().toImage().pixel(w / 2, h / 2)), 0x38);
}

void TstPhotoWidgets::previewTile()
{
    // A ticked record whose preview file is missing.
    PHOTO_INFO stInfo;
    stInfo.llId = 7;
    stInfo.llSize = 10;
    stInfo.strThumbPath = m_obDir.path() + "/no-preview.jpg";
    stInfo.bChecked = true;
    ImageControls obTile(&stInfo);
    // The tile has to be on screen because isVisible() is false for any child of a hidden window,
    // which would make the box read as hidden throughout.
    obTile.show();
    obTile.initPhotoData();
    obTile.loadPhoto();
    QVERIFY(obTile.loadFinshed());
    const Ui_ImageControls& ui = obTile.form();
    QCOMPARE(ui.label->normalPixmap().toImage().convertToFormat(QImage::Format_RGB32),
        skinThumb("default_photo.png", 120, 110).convertToFormat(QImage::Format_RGB32));
    // Created after loading, so that only the clicks below are counted.
    QSignalSpy obChanged(&obTile, &ImageControls::onCheckBoxStateChange);
    // What the tile shows: the look of its picture, the box, the record.
    const auto look = [&] {
        const QImage obShown = ui.label->pixmap(Qt::ReturnByValue).toImage();
        const QString strLook = obShown == ui.label->checkedPixmap().toImage() ? "faded"
            : obShown == ui.label->normalPixmap().toImage()                    ? "normal"
                                                                               : "other";
        return QStringLiteral("%1 box %2 %3")
            .arg(strLook, ui.checkBox->isVisible() ? "shown" : "hidden",
                stInfo.bChecked ? "ticked" : "unticked");
    };
    QCOMPARE(look(), QString("faded box shown ticked"));
    // The picture and the box toggle all three.
    QTest::mouseClick(ui.label, Qt::LeftButton);
    QCOMPARE(look(), QString("normal box hidden unticked"));
    QTest::mouseClick(ui.label, Qt::LeftButton);
    QCOMPARE(look(), QString("faded box shown ticked"));
    ui.checkBox->click();
    QCOMPARE(look(), QString("normal box hidden unticked"));
    QCOMPARE(obChanged.count(), 3);
    // Without its box the tile still takes clicks on the picture.
    obTile.SetHideCheckBox(false);
    QTest::mouseClick(ui.label, Qt::LeftButton);
    QCOMPARE(look(), QString("faded box hidden ticked"));
    QCOMPARE(obChanged.count(), 4);
}

void TstPhotoWidgets::gridFirstBatchAndScroll()
{
    // All hundred records share one day, so they form a single group and its tile count is the
    // whole count.
    QList<PHOTO_INFO> obLInfos = attachments({ 100 });
    PhotoView obView(1, &obLInfos);
    QCOMPARE(obView.groups().size(), 1);
    ImagePreviewControls* pGroup = obView.groups().first();
    QCOMPARE(pGroup->createdCount(), 30);
    QCOMPARE(checkedCount(obLInfos), 100); // every record ticked when built
    // The signal is emitted directly, so the result does not depend on window size or a real
    // scroll bar. A move of 100 adds nothing, while -270 and then -540 add twenty tiles each: 30,
    // 50, 70.
    emit obView.form().scrollArea->signalScrollPoint(0, -100);
    QCOMPARE(pGroup->createdCount(), 30);
    emit obView.form().scrollArea->signalScrollPoint(0, -270);
    QCOMPARE(pGroup->createdCount(), 50);
    emit obView.form().scrollArea->signalScrollPoint(0, -540);
    QCOMPARE(pGroup->createdCount(), 70);
}

void TstPhotoWidgets::gridSelectAllOffThenOneTile()
{
    QList<PHOTO_INFO> obLInfos = attachments({ 100 });
    PhotoView obView(1, &obLInfos);
    obView.show();
    QSignalSpy obState(&obView, qOverload<int>(&PhotoView::checkCheckSignal));
    // The box starts ticked, as every record does, so one click clears them. Only 30 of the 100
    // have tiles, so the view must write to the records and not just to the tiles.
    obView.form().checkBox_selectAll->click();
    // Untiled records follow the box too.
    QCOMPARE(checkedCount(obLInfos), 0);
    QCOMPARE(obState.last().at(0).toInt(), int(Qt::Unchecked));
    // With a single day, tile 3 belongs to record 3, which the check on obLInfos.at(3) relies on.
    auto* pTile = static_cast<EraseImageControls*>(obView.groups().first()->tiles().at(3));
    QTest::mouseClick(pTile->form().label, Qt::LeftButton);
    QCOMPARE(checkedCount(obLInfos), 1);
    QVERIFY(obLInfos.at(3).bChecked);
    QCOMPARE(obState.last().at(0).toInt(), int(Qt::PartiallyChecked));
    // Tiles made later show their record's flag.
    emit obView.form().scrollArea->signalScrollPoint(0, -270);
    QCOMPARE(obView.groups().first()->createdCount(), 50);
    QCOMPARE(checkedCount(obLInfos), 1);
    // Tile 40 belongs to the second batch, tiles 30 to 49. Records are ticked when the grid is
    // built, not when a tile is made, so this one must come up unticked and the count must stay at
    // 1.
    auto* pLater = static_cast<EraseImageControls*>(obView.groups().first()->tiles().at(40));
    QVERIFY(!pLater->getCheckboxState());
}

void TstPhotoWidgets::gridPerDateBox()
{
    QList<PHOTO_INFO> obLInfos = attachments({ 40, 5 });
    PhotoView obView(1, &obLInfos);
    obView.show();
    QCOMPARE(obView.dates().size(), 2);
    // The 40 records of the newest day: only 30 have tiles.
    obView.form().comboBox->setCurrentIndex(1);
    QCOMPARE(obView.groups().first()->createdCount(), 40); // the date's own batch
    obView.form().comboBox->setCurrentIndex(0);
    // A second view with its own list starts again from 30 tiles and full ticks, so the steps
    // above cannot influence the check of the day's box.
    QList<PHOTO_INFO> obLSecond = attachments({ 40, 5 });
    PhotoView obOther(1, &obLSecond);
    QCOMPARE(obOther.groups().first()->createdCount(), 30);
    obOther.form().comboBox->setCurrentIndex(1);
    obOther.form().checkBox_currentDatePhoto->click(); // unticks the day
    int nFirstDay = 0;
    // The first forty entries are the newest day, because attachments() appends day by day. The
    // five of the other day keep their ticks, which leaves the box for everything partly checked.
    for (int i = 0; i < 40; ++i)
        nFirstDay += obLSecond.at(i).bChecked;
    QCOMPARE(nFirstDay, 0);
    QCOMPARE(checkedCount(obLSecond), 5);
    QCOMPARE(obOther.form().checkBox_selectAll->checkState(), Qt::PartiallyChecked);
}

void TstPhotoWidgets::gridRefreshInit()
{
    QList<PHOTO_INFO> obLInfos = attachments({ 80, 20 });
    PhotoView obView(1, &obLInfos);
    QSignalSpy obState(&obView, qOverload<int>(&PhotoView::checkCheckSignal));
    // The records are already ticked, so setting them again must change nothing and send nothing.
    // Only the second call, which clears all 100, reports a state.
    obView.RefreshCheckBoxInit(true);
    QCOMPARE(obState.count(), 0);
    QCOMPARE(checkedCount(obLInfos), 100);
    obView.RefreshCheckBoxInit(false);
    QCOMPARE(checkedCount(obLInfos), 0);
    QCOMPARE(obState.last().at(0).toInt(), int(Qt::Unchecked));
}

void TstPhotoWidgets::gridSecondWeChatAccount_data()
{
    QTest::addColumn<int>("indexId");
    QTest::addColumn<bool>("follows");
    QTest::newRow("its own account") << 2 << true;
    QTest::newRow("another account") << 3 << false;
}

void TstPhotoWidgets::gridSecondWeChatAccount()
{
    QFETCH(int, indexId);
    QFETCH(bool, follows);
    QList<PHOTO_INFO> obLInfos = attachments({ 50 });
    // The third argument is the account this view belongs to. It answers only to messages with the
    // same number, so 2 is followed and 3 is ignored.
    PhotoView obView(1, &obLInfos, 2);
    // The signal has two forms and qOverload picks one of them. A view built with an account must
    // report through the form that carries the account number and never through the other.
    QSignalSpy obOne(&obView, qOverload<int>(&PhotoView::checkCheckSignal));
    QSignalSpy obTwo(&obView, qOverload<int, int>(&PhotoView::checkCheckSignal));
    // The slot is called by name, so its name and argument types must match the declaration
    // exactly. If they do not, invokeMethod returns false and this check fails.
    QVERIFY(QMetaObject::invokeMethod(
        &obView, "receiveLeftCheckBoxState", Q_ARG(bool, false), Q_ARG(int, indexId)));
    QCOMPARE(checkedCount(obLInfos), follows ? 0 : 50);
    QCOMPARE(obOne.count(), 0);
    QCOMPARE(obTwo.isEmpty(), !follows);
    // last() needs at least one entry, and for another account the spy is empty. The state comes
    // first and the account second, so { 0, 2 } is expected.
    if (follows)
        QCOMPARE(obTwo.last(), QList<QVariant>({ int(Qt::Unchecked), 2 }));
}

void TstPhotoWidgets::gridViewOnly()
{
    QList<PHOTO_INFO> obLInfos = attachments({ 12 });
    // A first argument of 0 gives a grid for looking only. Building it still ticks the records,
    // and from then on neither the outer box, RefreshCheckBoxInit() nor a click on a tile may
    // change them.
    PhotoView obView(0, &obLInfos);
    // Without this the visibility checks below would pass for any widget, since nothing inside a
    // hidden window counts as visible.
    obView.show();
    QCOMPARE(obView.form().widget_12->height(), 0);
    QVERIFY(!obView.form().checkBox_currentDatePhoto->isVisible());
    QVERIFY(QMetaObject::invokeMethod(&obView, "receiveLeftCheckBoxState", Q_ARG(bool, false)));
    obView.RefreshCheckBoxInit(false);
    QCOMPARE(checkedCount(obLInfos), 12);
    auto* pTile = static_cast<EraseImageControls*>(obView.groups().first()->tiles().first());
    QVERIFY(!pTile->form().checkBox->isVisible());
    QTest::mouseClick(pTile->form().label, Qt::LeftButton);
    QVERIFY(obLInfos.first().bChecked);
}

namespace {

// Each file tests one limit. "clip.mp4.part" and the folder "x.mp4dir" contain ".mp4" without
// being of that type, and the empty file is never listed. 0.01 MiB is 10485.76 bytes, so 10486 is
// the smallest whole number that lifts over.mp4 to 100.01 MiB.
QList<ScanResultInfo> filterFiles()
{
    return { largeFile("/a/clip.mp4", 150 * kMiB), largeFile("/a/clip.mp4.part", 120 * kMiB),
        largeFile("/x.mp4dir/a.mov", 110 * kMiB), largeFile("/a/exact.mp4", 100 * kMiB),
        largeFile("/a/over.mp4", 100 * kMiB + 10486), largeFile("/a/empty.txt", 0) };
}

} // namespace

void TstPhotoWidgets::largeFileFilters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all") << "All"
                         << ""
                         << QStringList { "clip.mp4", "clip.mp4.part", "a.mov", "exact.mp4",
                                "over.mp4" };
    QTest::newRow("all above 100: 100.00 MiB is not above")
        << "All"
        << "100" << QStringList { "clip.mp4", "clip.mp4.part", "a.mov", "over.mp4" };
    // Only the last suffix counts, without regard to case, so "clip.mp4.part" and "a.mov" stay
    // out. The size field is empty, which sets no lower limit, and so exact.mp4 is in.
    QTest::newRow(".MP4 is compared whole")
        << ".MP4"
        << "" << QStringList { "clip.mp4", "exact.mp4", "over.mp4" };
    QTest::newRow(".MOV") << ".MOV"
                          << "" << QStringList { "a.mov" };
    QTest::newRow(".PART above 100") << ".PART"
                                     << "100" << QStringList { "clip.mp4.part" };
}

void TstPhotoWidgets::largeFileFilters()
{
    QFETCH(QString, type);
    QFETCH(QString, above);
    QFETCH(QStringList, shown);
    QList<ScanResultInfo> obLFiles = filterFiles();
    LargeFilesCleanView obPage;
    obPage.SetLargeFilesList(&obLFiles);
    obPage.initCheckBox();
    // Types are in upper case, sorted after "All" and listed once each although several files are
    // .mp4. There is no .TXT, because the empty file does not count.
    QCOMPARE(obPage.fileTypes(), QStringList({ "All", ".MOV", ".MP4", ".PART" }));
    QCOMPARE(shownNames(obPage, obLFiles).size(), 5); // the empty file is hidden
    obPage.form().comboBox->setCurrentIndex(obPage.fileTypes().indexOf(type));
    QTest::keyClicks(obPage.form().lineEdit_size, above);
    // Type and size take effect only here; choosing and typing alone leave the table as it is.
    obPage.form().pushButton_Search->click();
    QCOMPARE(shownNames(obPage, obLFiles), shown);
    // The filter has to be stored in the records as well as in the table, so bHidden is checked
    // for every file, including the empty one.
    for (int i = 0; i < obLFiles.size(); ++i)
        QCOMPARE(obLFiles.at(i).bHidden, !shown.contains(obLFiles.at(i).strName));
    // The header box ticks the shown rows, items and records alike.
    obPage.headerCheckBox()->click();
    QCOMPARE(tickedNames(obLFiles), shown);
    QCOMPARE(obPage.headerCheckBox()->checkState(), Qt::Checked);
    QVERIFY(obPage.form().PushButtonNext->isEnabled());
}

void TstPhotoWidgets::largeFileHiddenRowLosesTick()
{
    QList<ScanResultInfo> obLFiles = filterFiles();
    LargeFilesCleanView obPage;
    obPage.SetLargeFilesList(&obLFiles);
    obPage.initCheckBox();
    obPage.headerCheckBox()->click();
    QCOMPARE(tickedNames(obLFiles).size(), 5);
    obPage.form().comboBox->setCurrentIndex(obPage.fileTypes().indexOf(".MOV"));
    obPage.form().pushButton_Search->click();
    // What the filter hides is neither exported nor deleted.
    QCOMPARE(tickedNames(obLFiles), QStringList { "a.mov" });
    // The table's items carry their own ticks beside those of the records. A tick cleared on one
    // side only would let the display and the actual choice drift apart.
    for (int i = 0; i < obPage.rows().size(); ++i)
        QCOMPARE(obPage.rows().at(i)->bChecked, obLFiles.at(i).bChecked);
    // The box speaks for the shown rows only. The one row left is ticked, so it reads as fully
    // checked although four ticks were removed.
    QCOMPARE(obPage.headerCheckBox()->checkState(), Qt::Checked);
}

void TstPhotoWidgets::largeFileHeaderAfterUnappliedChoice()
{
    QList<ScanResultInfo> obLFiles = filterFiles();
    LargeFilesCleanView obPage;
    obPage.SetLargeFilesList(&obLFiles);
    obPage.initCheckBox();
    // Chosen, not searched: the table still shows every file.
    obPage.form().comboBox->setCurrentIndex(obPage.fileTypes().indexOf(".MOV"));
    // The box must go by the rows that are shown, not by the type picked in the combo box. All
    // five visible files get ticked here, not just a.mov.
    obPage.headerCheckBox()->click();
    QCOMPARE(tickedNames(obLFiles), shownNames(obPage, obLFiles));
    for (int i = 0; i < obPage.rows().size(); ++i)
        QCOMPARE(obPage.rows().at(i)->bChecked, obLFiles.at(i).bChecked);
}

void TstPhotoWidgets::nothingQueuedKeepsThePage_data()
{
    QTest::addColumn<bool>("photos");
    QTest::newRow("photo export and delete") << true;
    QTest::newRow("large-file export and delete") << false;
}

void TstPhotoWidgets::nothingQueuedKeepsThePage()
{
    // No device is connected here, so the post queues nothing.
    QFETCH(bool, photos);
    // Set up before the click, since a modal dialog holds the click handler until it is closed.
    // The file dialog is answered with the scratch folder and any other modal window is simply
    // closed.
    ModalScript::AnswerNext([this](QWidget* pModal) {
        if (auto* pDialog = qobject_cast<QFileDialog*>(pModal)) {
            pDialog->setDirectory(m_obDir.path());
            // This is the name Qt's own file dialog gives its input field, so a native dialog
            // could not be answered this way.
            pDialog->findChild<QLineEdit*>("fileNameEdit")->setText(m_obDir.path());
            // accept() is protected in QFileDialog, so it is called by name instead of directly.
            QMetaObject::invokeMethod(pDialog, "accept");
        } else {
            pModal->close();
        }
    });
    if (photos) {
        QList<PHOTO_INFO> obLPhotos = attachments({ 3, 2 });
        ImageExportBrowseView obPage;
        obPage.setExportBrowseData(&obLPhotos);
        obPage.InitComboBox();
        obPage.initData();
        // The first pass has ticked all five records. Clearing one and filling the gallery again
        // shows that a refill keeps the flags as they are, which leaves four ticked.
        obLPhotos[1].bChecked = false;
        obPage.initData();
        QSignalSpy obStart(&obPage, &ImageExportBrowseView::onStartDelete);
        obPage.form().pushButton_start->click();
        // Proves that the dialog was really answered and the folder stored with a slash at its
        // end. Otherwise the unchanged page below could merely mean that nothing was started.
        QCOMPARE(gSkin.GetBackupPath(), m_obDir.path() + "/");
        QCOMPARE(obStart.count(), 0);
        // The gallery shows the records again, with their ticks.
        QCOMPARE(obPage.form().graphicsView->groupCount(), 2);
        QCOMPARE(obPage.form().graphicsView->selectedCount(), 4);
        QCOMPARE(checkedCount(obLPhotos), 4);
    } else {
        QList<ScanResultInfo> obLFiles = filterFiles();
        LargeFilesCleanView obPage;
        obPage.SetLargeFilesList(&obLFiles);
        obPage.initCheckBox();
        obPage.form().comboBox->setCurrentIndex(obPage.fileTypes().indexOf(".MP4"));
        obPage.form().pushButton_Search->click();
        obPage.headerCheckBox()->click();
        // Taken before the click, so the filter and ticks afterwards can be compared with what the
        // user had: the three .mp4 files.
        const QStringList obLShown = shownNames(obPage, obLFiles);
        QSignalSpy obNext(&obPage, &LargeFilesCleanView::onShowNextLargeFilesDeleteView);
        obPage.form().PushButtonNext->click();
        QCOMPARE(obNext.count(), 0);
        // Hidden files stay in the model, so all six rows are expected, not just the three on
        // view.
        QCOMPARE(obPage.form().tableView->model()->rowCount(), obLFiles.size());
        QCOMPARE(shownNames(obPage, obLFiles), obLShown);
        QCOMPARE(tickedNames(obLFiles), obLShown);
        QCOMPARE(obPage.headerCheckBox()->checkState(), Qt::Checked);
    }
}

int main(int argc, char* argv[])
{
    // Dates are read in local time; the table is written for UTC.
    qputenv("TZ", "UTC");
    tzset();
    // Prepared before the application and the pages exist. If that fails, the program ends with 1
    // and no test runs.
    kztest::TestHome obHome;
    if (!obHome.Init())
        return 1;
    QApplication obApp(argc, argv);
    // Declared after the application and so destroyed before it, which removes the scratch folder
    // while the application still exists.
    TstPhotoWidgets obTest;
    // The result becomes the exit code, and it is 0 only when no test failed.
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_photo_widgets.moc"
