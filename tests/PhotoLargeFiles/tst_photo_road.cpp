// The photo and large-file pages of 1-Click in the main window on a virtual
// device: the folder choice, page 12's figures, a day chosen on the photo
// page, export and export-and-delete of the photos ticked in the gallery (by
// tile, day header and menu), and both large-file actions; afterwards the
// device and the folder hold exactly what was chosen.

#include "../shell/ShellFixture.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CSkin.h"
#include "CTaskCallback.h"
#include "CtrlDefines.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "KZMessageBox.h"
#include "KZOneKeyClearModel.h"
#include "LargeFilesCleanView.h"
#include "MainView.h"

#include <QApplication>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

#include <memory>

namespace {

// Runs the real main window against one virtual device that all the tests share. Each test scans
// into the global result set, works the page's own widgets, waits for the task's end signal, then
// compares the export folder and a fresh scan with what was ticked. The device is not reset
// between tests, so photos compressed or deleted by one are what the next one scans. Expected
// names and counts are therefore taken from the latest scan, not written as fixed numbers.
ShellFixture g_obFixture;
const char kUdid[] = "PHOTO-1";

// A reference to the live records, not a copy. A new scan or a delete changes them, so a test
// copies the names and sizes it needs before it starts either.
ScanResultset& results()
{
    return CGlobalData::GetInstance()->m_stScanResultset;
}

// Answers a folder dialog with the folder, or cancels it when empty.
ModalScript::Step folderStep(const QString& strFolder)
{
    // The folder is captured by value because the step runs later, after folderStep() has
    // returned.
    return [strFolder](QWidget* pModal) {
        // Some other modal window is closed, so that it cannot hold up the click that opened it.
        auto* pDialog = qobject_cast<QFileDialog*>(pModal);
        if (!pDialog) {
            pModal->close();
            return;
        }
        if (strFolder.isEmpty()) {
            pDialog->reject();
            return;
        }
        pDialog->setDirectory(strFolder);
        // This line edit exists only in Qt's own file dialog, not in a native one.
        pDialog->findChild<QLineEdit*>("fileNameEdit")->setText(strFolder);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(pDialog, "accept");
    };
}

// Call this before the click that opens the dialog: a modal dialog holds click() until something
// answers it.
void answerFolder(const QString& strFolder)
{
    ModalScript::AnswerNext(folderStep(strFolder));
}

// A folder the program cannot write: read-only for a plain user; for root
// a read-only mount, when there is one.
QString unwritableFolder(const QTemporaryDir& obDir)
{
    // Root ignores permission bits, so a folder made read-only this way would refuse only a plain
    // user.
    if (::geteuid() != 0) {
        const QString strFolder = obDir.path() + "/readonly";
        QDir().mkpath(strFolder);
        // Read and execute stay on so that the folder can still be opened and listed; only writing
        // is refused.
        QFile::setPermissions(strFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return strFolder;
    }
    // A null string means that no such folder exists here; the caller then fails the row instead
    // of testing nothing.
    return QFileInfo("/proc/sys").isDir() && !QFileInfo("/proc/sys").isWritable()
        ? QStringLiteral("/proc/sys")
        : QString();
}

// Takes a scene point and maps it at the current scroll position. The events go to the viewport,
// because that is the widget where a graphics view receives its mouse input.
void pressScene(
    QGraphicsView* pView, const QPointF& obScenePos, Qt::MouseButton eButton = Qt::LeftButton)
{
    const QPoint obPos = pView->mapFromScene(obScenePos);
    QTest::mousePress(pView->viewport(), eButton, Qt::NoModifier, obPos);
    QTest::mouseRelease(pView->viewport(), eButton, Qt::NoModifier, obPos);
}

// Reads the ticks from the records, not from the tiles, so it also shows that a press in the
// gallery reached the data that the export uses.
QStringList tickedPhotos()
{
    QStringList obLNames;
    for (const PHOTO_INFO& stInfo : results().m_obLExportPhotos) {
        if (stInfo.bChecked)
            obLNames << stInfo.strName;
    }
    return obLNames;
}

QStringList namesOf(const QList<PHOTO_INFO>& obLPhotos)
{
    QStringList obLNames;
    for (const PHOTO_INFO& stInfo : obLPhotos)
        obLNames << stInfo.strName;
    return obLNames;
}

QStringList namesOf(const QList<ScanResultInfo>& obLFiles)
{
    QStringList obLNames;
    for (const ScanResultInfo& stInfo : obLFiles)
        obLNames << stInfo.strName;
    return obLNames;
}

// Takes its list by value and sorts that copy. Folder listings and scans may come in different
// orders, so both sides of a comparison go through here.
QStringList sorted(QStringList obLNames)
{
    obLNames.sort();
    return obLNames;
}

} // namespace

// Qt Test runs the slots in the order declared here, with init() before each data row. The order
// matters: photoResultFigures() needs photos that can still be compressed, and the deleting rows
// of exportPhotos() leave fewer photos behind.
class TstPhotoRoad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void photoResultFigures();
    void folderRefused_data();
    void folderRefused();
    void chooseDay();
    void exportPhotos_data();
    void exportPhotos();
    void largeFiles_data();
    void largeFiles();

private:
    void ScanPhotos();
    void ScanLargeFiles();
    bool WaitForClearEnd(int nClearType);
    int DeviceItems(const QString& strKind) const;
    KZOneKeyClearModel* Model() const { return m_pView->findChild<KZOneKeyClearModel*>(); }

    std::unique_ptr<MainView> m_pView;
    QTemporaryDir m_obExport;
    // Types of the clear tasks finished since init(), filled by the connection made in
    // initTestCase().
    QList<int> m_obLEnds;
};

void TstPhotoRoad::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    // The translator and the skin go in before the window is built, so that its widgets are made
    // with both in place.
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
    QVERIFY(g_obFixture.MakeDevice(kUdid, { "--preset", "demo", "--photos=40" }));
    QCOMPARE(g_obFixture.Vdevice({ "plug", kUdid }), 0);
    // Plugging in the device returns before the window has reacted, so the tests start only once
    // the 1-Click page is the current one.
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eOneKeyClearModel; }, 60000));
    // With this as context, an end sent from another thread is queued to the test's thread, so the
    // list is changed only there.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, this,
        [this](int nType, int nStatus) {
            if (nStatus == ONE_KEY_CLEAR_FINISHED)
                m_obLEnds << nType;
        });
}

void TstPhotoRoad::cleanupTestCase()
{
    m_pView.reset();
}

void TstPhotoRoad::init()
{
    QVERIFY(m_obExport.isValid());
    // The folder is removed and made again under the same path, because the export tests compare
    // its whole listing with the ticked names.
    QDir(m_obExport.path()).removeRecursively();
    QDir().mkpath(m_obExport.path());
    // Two exportPhotos() rows wait for the same type. Without this, the second would take the
    // first one's end for its own.
    m_obLEnds.clear();
}

// The photo group posts two tasks, so two ends must arrive. The spy is made before the post so
// that it misses neither. A check that fails here returns only from this helper: the test is
// marked failed, but its caller runs on.
void TstPhotoRoad::ScanPhotos()
{
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond);
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(OKT_PHOTO_GROUP, nullptr), 2);
    QTRY_COMPARE_WITH_TIMEOUT(obEnds.count(), 2, 120000);
    // The spy sees the ends as they are sent; the pages take them after.
    QVERIFY(kztest::waitWorkerIdle());
}

// Same as ScanPhotos(), but large files are a single task with a single end.
void TstPhotoRoad::ScanLargeFiles()
{
    QSignalSpy obEnds(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond);
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(OKT_LARGE_FILE, nullptr), 1);
    QTRY_COMPARE_WITH_TIMEOUT(obEnds.count(), 1, 120000);
    QVERIFY(kztest::waitWorkerIdle());
}

// Also succeeds at once when the end came before the call, since it looks in the list and does not
// wait for a new signal. Returns false after two minutes.
bool TstPhotoRoad::WaitForClearEnd(int nClearType)
{
    return ShellFixture::WaitFor([&] { return m_obLEnds.contains(nClearType); }, 120000);
}

// Counts on the device's side, so that a delete is checked without relying on the program's own
// scan.
int TstPhotoRoad::DeviceItems(const QString& strKind) const
{
    return ShellFixture::Existing(g_obFixture.Kinds(kUdid), strKind);
}

// Works out both figures again from the scanned records, then runs a real compression and scans
// again to see its effect.
void TstPhotoRoad::photoResultFigures()
{
    ScanPhotos();
    ImageCompressionScanReslut* pPage = Model()->GetPhotoResultView();
    Model()->SwitchPage(OKP_PHOTO_RESULT);
    pPage->InitResult();
    quint64 ullCompress = 0;
    // Rounded down for each photo, not once for the total: two photos of 1001 bytes give 750 + 750
    // = 1500, while 75% of their sum would give 1501. The order of the sum and the rounding must
    // match the page's.
    for (const ScanResultInfo& stInfo : results().m_obLCompressPhotos)
        ullCompress += quint64(stInfo.llSize * 75 / 100);
    quint64 ullExport = 0;
    for (const PHOTO_INFO& stInfo : results().m_obLExportPhotos)
        ullExport += quint64(stInfo.llSize);
    QVERIFY2(ullCompress > 0 && ullExport > 0, "the demo device has photos of both kinds");
    QVERIFY(pPage->form().label_compress_size->text().contains(
        ImageCompressionScanReslut::SizeText(ullCompress)
        + "</font> space can be saved by lossless "
          "photo compression."));
    QVERIFY(pPage->form().label_export_size->text().contains(
        ImageCompressionScanReslut::SizeText(ullExport)));
    QVERIFY(pPage->form().pushButton_compress->isEnabled());
    QVERIFY(pPage->form().pushButton_export->isEnabled());
    // "Export & Delete" opens the gallery with every photo ticked.
    pPage->form().pushButton_export->click();
    QCOMPARE(Model()->CurrentPageIndex(), int(OKP_PHOTO_EXPORT_BROWSE));
    ImageExportBrowseView* pBrowse = Model()->GetPhotoExportView();
    QCOMPARE(pBrowse->form().label_checkCount->text(),
        QString::number(results().m_obLExportPhotos.size()));
    QCOMPARE(pBrowse->form().checkBox_selectAll->checkState(), Qt::Checked);
    QCOMPARE(pBrowse->form().graphicsView->groupCount(), pBrowse->dates().size());

    // Compression: the folder, then page 13; the tabs stay on.
    QMap<QString, qint64> mapBefore;
    // Sizes are kept by name because the scan after the compression replaces the records. The
    // count at the end holds only if no name appears twice.
    for (const ScanResultInfo& stInfo : results().m_obLCompressPhotos)
        mapBefore.insert(stInfo.strName, stInfo.llSize);
    Model()->SwitchPage(OKP_PHOTO_RESULT);
    answerFolder(m_obExport.path());
    pPage->form().pushButton_compress->click();
    QCOMPARE(Model()->CurrentPageIndex(), int(OKP_COMPRESS_EXPORTING));
    // The path is stored with a trailing slash, though the dialog was given the folder without
    // one.
    QCOMPARE(gSkin.GetBackupPath(), m_obExport.path() + "/");
    QVERIFY(m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled());
    QVERIFY(WaitForClearEnd(OKT_PHOTO_COMPRESS));
    // Every compressed photo is smaller on the device.
    ScanPhotos();
    int nFound = 0;
    for (const PHOTO_INFO& stInfo : results().m_obLExportPhotos) {
        if (!mapBefore.contains(stInfo.strName))
            continue;
        ++nFound;
        QVERIFY2(stInfo.llSize < mapBefore.value(stInfo.strName), qPrintable(stInfo.strName));
    }
    // The loop skips names it does not know, so without this count a photo missing after the
    // compression would go unnoticed.
    QCOMPARE(nFound, mapBefore.size());
}

void TstPhotoRoad::folderRefused_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("dialog cancelled") << true;
    QTest::newRow("folder not writable") << false;
}

// Whether the dialog is cancelled or the folder refused, nothing may change: same page, same
// stored path, no task running, tabs on and the gallery still full.
void TstPhotoRoad::folderRefused()
{
    QFETCH(bool, cancel);
    QTemporaryDir obDir;
    const QString strFolder = cancel ? QString() : unwritableFolder(obDir);
    // A non-root run makes its own read-only folder; a root run on Linux has /proc/sys.
    QVERIFY2(cancel || !strFolder.isEmpty(), "no unwritable folder could be had");
    ScanPhotos();
    Model()->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
    // A known path is set first, so that the check below can tell whether the refused folder was
    // stored.
    gSkin.SetBackupPath(m_obExport.path() + "/");
    // The folder dialog, then, for a folder refused, its box.
    ModalScript obDialogs({ folderStep(strFolder), ModalScript::Click("pushButton_yes") });
    Model()->GetPhotoExportView()->form().pushButton_start->click();
    // On a cancel no box appears and the second step is never used, so waiting for Done() would
    // only time out.
    if (!cancel)
        QVERIFY(ShellFixture::WaitFor([&] { return obDialogs.Done(); }));
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(obDialogs.BoxTexts(),
        cancel ? QStringList()
               : QStringList { "There is no write permission for this folder, please change to "
                               "another one." });
    QCOMPARE(Model()->CurrentPageIndex(), int(OKP_PHOTO_EXPORT_BROWSE));
    QCOMPARE(gSkin.GetBackupPath(), m_obExport.path() + "/");
    QCOMPARE(CController::GetInstance()->GetActiveTaskKinds(), 0);
    QVERIFY(m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled());
    QCOMPARE(Model()->GetPhotoExportView()->form().graphicsView->groupCount(),
        Model()->GetPhotoExportView()->dates().size());
}

void TstPhotoRoad::chooseDay()
{
    ScanPhotos();
    Model()->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
    ImageExportBrowseView* pPage = Model()->GetPhotoExportView();
    ImageListGraphicsView* pGallery = pPage->form().graphicsView;
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    QScrollBar* pBar = pGallery->verticalScrollBar();
    // Distance of a day's header from the top edge of the visible area; 0 means that it sits
    // exactly at the top.
    const auto headerTop = [pGallery](int nGroup) {
        return pGallery->mapFromScene(pGallery->groups().at(nGroup)->scenePos()).y();
    };
    // The refill shows the newest day first, at the top.
    const QStringList obLDays = pPage->dates();
    QCOMPARE(pGallery->groupCount(), obLDays.size());
    QCOMPARE(pPage->form().comboBox->count(), obLDays.size());
    QCOMPARE(pPage->form().comboBox->currentIndex(), 0);
    QCOMPARE(pBar->value(), 0);
    // Without a scroll range, choosing a day could not move anything and the checks below would
    // prove nothing.
    QVERIFY2(pBar->maximum() > 0, "the photos fill more than the page");
    // The latest day whose header can come to the top.
    int nDay = -1;
    // The scroll bar stops at its maximum, so a header further down can never reach the top. With
    // a maximum of 900 and headers at 0, 400, 800 and 1200, day 3 is passed over and day 2 is
    // taken. Day 0 is left out because it is already at the top.
    for (int i = obLDays.size() - 1; i > 0 && nDay < 0; --i) {
        QCOMPARE(pGallery->groups().at(i)->date(), obLDays.at(i));
        if (pGallery->groups().at(i)->y() <= pBar->maximum())
            nDay = i;
    }
    QVERIFY(nDay > 0);
    pPage->form().comboBox->setCurrentIndex(nDay);
    QVERIFY(pBar->value() > 0);
    QCOMPARE(headerTop(nDay), 0);
    pPage->form().comboBox->setCurrentIndex(0);
    QCOMPARE(pBar->value(), 0);
    QCOMPARE(headerTop(0), 0);
}

void TstPhotoRoad::exportPhotos_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("remove");
    QTest::newRow("export only, one tile unticked") << "tile" << false;
    QTest::newRow("export and delete, menu then two tiles") << "menu" << true;
    QTest::newRow("export and delete, one day unticked") << "header" << true;
}

// The gallery opens with everything ticked, so each way of choosing must leave some photos ticked
// and some not. The names are noted before the click, then compared with the folder, the device
// and a new scan.
void TstPhotoRoad::exportPhotos()
{
    QFETCH(QString, how);
    QFETCH(bool, remove);
    ScanPhotos();
    Model()->SlotInitExporeImage(OKP_PHOTO_EXPORT_BROWSE);
    ImageExportBrowseView* pPage = Model()->GetPhotoExportView();
    ImageListGraphicsView* pGallery = pPage->form().graphicsView;
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    // Unticking the only day would leave nothing to export, so the header row needs a second one.
    QVERIFY(pGallery->groupCount() >= (how == "header" ? 2 : 1));
    ImageGraphicsGroup* pFirst = pGallery->groups().first();
    if (how == "tile") {
        pressScene(pGallery, pFirst->imageItem(0)->mapToScene(QPointF(50, 50)));
    } else if (how == "header") {
        pressScene(pGallery, pFirst->mapToScene(QPointF(20, 15)));
    } else {
        const QPoint obPos = pGallery->mapFromScene(pFirst->imageItem(0)->mapToScene(50, 50));
        QContextMenuEvent obEvent(
            QContextMenuEvent::Mouse, obPos, pGallery->viewport()->mapToGlobal(obPos));
        // sendEvent() returns once the event is handled, so the menu can be looked up right after
        // it. This relies on the menu being shown without blocking.
        QApplication::sendEvent(pGallery->viewport(), &obEvent);
        QMenu* pMenu = pGallery->findChild<QMenu*>();
        QVERIFY(pMenu);
        // The action is found by its position, so a change in the menu's order must be followed
        // here.
        pMenu->actions().at(1)->trigger(); // "Cancel All Selections"
        pMenu->close();
        QCOMPARE(pPage->form().label_checkCount->text(), QString("0"));
        QVERIFY(!pPage->form().pushButton_start->isEnabled());
        QList<ImageGraphicsItem*> obLTiles;
        for (ImageGraphicsGroup* pGroup : pGallery->groups())
            obLTiles += pGroup->allImages();
        // With three tiles or more, the first and the last differ and at least one stays unticked.
        QVERIFY(obLTiles.size() >= 3);
        pressScene(pGallery, obLTiles.first()->mapToScene(QPointF(50, 50)));
        pressScene(pGallery, obLTiles.last()->mapToScene(QPointF(50, 50)));
    }
    // Copied before the click, because export and delete takes the ticked records out of the list.
    const QStringList obLTicked = tickedPhotos();
    const QStringList obLAll = namesOf(results().m_obLExportPhotos);
    QVERIFY(!obLTicked.isEmpty() && obLTicked.size() < obLAll.size());
    QCOMPARE(pPage->form().label_checkCount->text(), QString::number(obLTicked.size()));
    QCOMPARE(pPage->form().checkBox_selectAll->checkState(), Qt::PartiallyChecked);
    const int nDeviceBefore = DeviceItems("photos") + DeviceItems("videos");

    answerFolder(m_obExport.path());
    (remove ? pPage->form().pushButton_start : pPage->form().pushButton_exportOnly)->click();
    QCOMPARE(Model()->CurrentPageIndex(), int(remove ? OKP_PHOTO_DELETING : OKP_PHOTO_EXPORTING));
    QVERIFY(!m_pView->TabBar()->GetTabBtnPointer(1)->isEnabled());
    if (remove) {
        // The post took the records: no tile points to them any more.
        QCOMPARE(pGallery->groupCount(), 0);
        QCOMPARE(results().m_obLExportPhotos.size(), obLAll.size() - obLTicked.size());
    }
    // The end signal carries the kind of task and the action combined in one value, so the wait
    // must build the same combination.
    const int nType = OKT_PHOTO_EXPORT | (remove ? OKT_EXPORT_DELETE : OKT_EXPORT_ONLY);
    QVERIFY(WaitForClearEnd(nType));
    QCOMPARE(sorted(QDir(m_obExport.path()).entryList(QDir::Files)), sorted(obLTicked));
    ScanPhotos();
    QStringList obLLeft = obLAll;
    if (remove) {
        // removeOne() drops a single entry for each ticked photo, so another photo of the same
        // name would still be expected.
        for (const QString& strName : obLTicked)
            obLLeft.removeOne(strName);
        QCOMPARE(DeviceItems("photos") + DeviceItems("videos"), nDeviceBefore - obLTicked.size());
    }
    QCOMPARE(sorted(namesOf(results().m_obLExportPhotos)), sorted(obLLeft));
    // The export turned the tabs off; they are turned on again for the next row.
    m_pView->SetControlWidgetEnabled(true);
}

void TstPhotoRoad::largeFiles_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("export only") << false;
    QTest::newRow("back up and delete") << true;
}

// Follows the same course as exportPhotos(), but this list starts with nothing ticked, so one row
// is ticked instead of unticked.
void TstPhotoRoad::largeFiles()
{
    QFETCH(bool, remove);
    ScanLargeFiles();
    LargeFilesCleanView* pPage = Model()->GetLargeFilesView();
    // The page gets a pointer to the global list, so a tick made in the table shows up in the
    // records read below.
    pPage->SetLargeFilesList(&results().m_obLLargeFiles);
    pPage->initCheckBox();
    Model()->SwitchPage(OKP_LARGE_FILE_LIST);
    QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    const QStringList obLAll = namesOf(results().m_obLLargeFiles);
    QVERIFY2(obLAll.size() >= 2, "the demo device has large files");
    QVERIFY(!pPage->form().PushButtonNext->isEnabled());
    // Tick the first row by its box.
    QTableView* pTable = pPage->form().tableView;
    const QRect obCell = pTable->visualRect(pTable->model()->index(0, 0));
    // visualRect() is in viewport coordinates, so the click goes to the viewport. The offset must
    // land on the box drawn inside the cell, so it depends on the row's layout.
    QTest::mouseClick(
        pTable->viewport(), Qt::LeftButton, Qt::NoModifier, obCell.topLeft() + QPoint(34, 26));
    QCOMPARE(pPage->headerCheckBox()->checkState(), Qt::PartiallyChecked);
    QVERIFY(pPage->form().PushButtonNext->isEnabled());
    // The name is copied now, since back up and delete drops this record.
    const QStringList obLTicked { results().m_obLLargeFiles.first().strName };
    QVERIFY(results().m_obLLargeFiles.first().bChecked);

    answerFolder(m_obExport.path());
    (remove ? pPage->form().PushButtonNext : pPage->form().pushButton_exportOnly)->click();
    QCOMPARE(Model()->CurrentPageIndex(),
        int(remove ? OKP_LARGE_FILE_DELETING : OKP_LARGE_FILE_EXPORTING));
    if (remove)
        QCOMPARE(pTable->model()->rowCount(), 0); // rows dropped with their records
    QVERIFY(WaitForClearEnd(OKT_LARGE_FILE | (remove ? OKT_EXPORT_DELETE : OKT_EXPORT_ONLY)));
    // Only one file is expected, so neither side needs sorting.
    QCOMPARE(QDir(m_obExport.path()).entryList(QDir::Files), obLTicked);
    ScanLargeFiles();
    QStringList obLLeft = obLAll;
    if (remove)
        obLLeft.removeOne(obLTicked.first());
    QCOMPARE(sorted(namesOf(results().m_obLLargeFiles)), sorted(obLLeft));
    m_pView->SetControlWidgetEnabled(true);
}

// Written out instead of using QTEST_MAIN so that the fixture is set up before QApplication
// exists. If that fails, no test runs and the exit code is 1; otherwise it is the result of
// qExec(), which is 0 when everything passed.
int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstPhotoRoad obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_photo_road.moc"
