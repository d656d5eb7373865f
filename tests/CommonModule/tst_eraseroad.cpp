// The selective erase road on the real main window and a virtual device:
// start page, scan, ticks (in the store, or given through the tree, the
// record views and the attachment grid), confirmation, the erase, restore,
// restart and fill at each security level; then what the device holds and a
// byte scan of every folder the program and the device library write.

#include "EraseRoad.h"
#include "ModalScript.h"
#include "RecordBytes.h"
#include "ScanRoad.h"

#include "../shell/ShellFixture.h"
#include "../support/ChildProcess.h"
#include "../support/FolderSearch.h"
#include "../support/PlantedLinks.h"
#include "../support/TestFiles.h"

#include "AppStartUp.h"
#include "CController.h"
#include "CGlobalData.h"
#include "CStrangeCheckbox.h"
#include "CTaskCallback.h"
#include "CallLogView.h"
#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseImageControls.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ImagePreviewControls.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZErasePrivateDataModel.h"
#include "KZScanResultView.h"
#include "MainView.h"
#include "Note.h"
#include "PhotoView.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

namespace {

ShellFixture g_obFixture;

// A piece from the middle of a file, long enough to be its own.
QByteArray filePiece(const QString& strPath)
{
    QFile obFile(strPath);
    if (!obFile.open(QIODevice::ReadOnly))
        return {};
    const QByteArray obBytes = obFile.readAll();
    if (obBytes.size() < 64)
        return obBytes;
    return obBytes.mid(obBytes.size() / 2 - 32, 64);
}

// The first file below folder holding the bytes, for the failure message.
QString whereIn(const QString& strFolder, const QByteArray& obNeedle)
{
    QDirIterator obIt(
        strFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (obIt.hasNext()) {
        QFile obFile(obIt.next());
        if (obFile.open(QIODevice::ReadOnly) && obFile.readAll().contains(obNeedle))
            return obFile.fileName();
    }
    return QString();
}

const QStringList kSlowErase { "erase:sms", "delay", "ms=8000" };
const QStringList kSlowRestore { "restore", "delay", "ms=8000" };

// The hub's erase reports (of the kinds, not Erase All's) by signal name, in
// the order they come; a report repeated at once is counted once.
class EraseReports : public QObject {
    Q_OBJECT
public:
    explicit EraseReports(CTaskCallback* pHub)
    {
        const QMetaMethod obRecord = metaObject()->method(metaObject()->indexOfSlot("Record()"));
        const QMetaObject* pHubMeta = pHub->metaObject();
        for (int i = pHubMeta->methodOffset(); i < pHubMeta->methodCount(); ++i) {
            const QMetaMethod obSignal = pHubMeta->method(i);
            if (obSignal.methodType() == QMetaMethod::Signal
                && !(obSignal.attributes() & QMetaMethod::Cloned)
                && obSignal.name().startsWith("signalErase")
                && obSignal.name() != "signalEraseAllTask")
                connect(pHub, obSignal, this, obRecord);
        }
    }
    const QStringList& Names() const { return m_obLNames; }

public slots:
    void Record()
    {
        const QString strName
            = QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
        if (m_obLNames.isEmpty() || m_obLNames.last() != strName)
            m_obLNames.append(strName);
    }

private:
    QStringList m_obLNames;
};

} // namespace

class TstEraseRoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void road_data();
    void road();
    void throughTheViews_data();
    void throughTheViews();
    void postingOrder_data();
    void postingOrder();
    void stops_data();
    void stops() { StopRoad(); }
    void removals_data();
    void removals() { StopRoad(); }
    void linksLeadNowhere();

private:
    bool Connect(const QString& strUdid);
    bool Scan(KZModeModel* pModel);
    static void WriteLevel(int nLevel);
    // One erase of the ticked conversation with a fault, an action on a
    // page and its end (the columns of stops and removals).
    void StopRoad();
    static void StopRoadColumns();
    // Erase Now, the typed confirmation, and the road to the finished page
    // through the restart and the fill passes.
    void EraseToTheEnd(KZModeModel* pModel, KZScanResultView* pView, int nFillPasses);
    // Opens the view of a category node as a click on it does.
    template <class View> static View* Open(int nMode, const QString& strKey);
    // Unticks every record and box of the scan result.
    static void UntickAll(KZScanResultView* pView);
    static QStringList Folders(const QString& strUdid);
    // Gives a database a trigger that copies each deleted message's text
    // into a table of its own.
    static bool CopyDeletedMessages(const QString& strDb);
    // The first file of those folders holding the bytes; empty when none.
    static QString WhereOnDisk(const QString& strUdid, const QByteArray& obNeedle);

    std::unique_ptr<MainView> m_pView;
};

void TstEraseRoad::initTestCase()
{
    QVERIFY(ShellFixture::CopyBesideExecutable());
    AppStartUp::DefaultQmFile(new QTranslator(qApp), qApp);
    AppStartUp::SetUpSkin();
    m_pView.reset(new MainView);
    m_pView->show();
}

void TstEraseRoad::cleanupTestCase()
{
    m_pView.reset();
}

void TstEraseRoad::cleanup()
{
    // A failed row leaves its device plugged; the next one starts alone.
    for (const QString& strUdid :
        QDir(g_obFixture.Root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        g_obFixture.Vdevice({ "unplug", strUdid });
    QVERIFY(ShellFixture::WaitFor(
        [this] { return m_pView->GetCurrentModelIndex() == eDeviceConnectModel; }));
}

bool TstEraseRoad::Connect(const QString& strUdid)
{
    if (g_obFixture.Vdevice({ "plug", strUdid }) != 0)
        return false;
    return ShellFixture::WaitFor([this] {
        return m_pView->GetCurrentModelIndex() == eOneKeyClearModel
            && m_pView->TabBar()->GetTabBtnPointer(2)->isEnabled();
    });
}

bool TstEraseRoad::Scan(KZModeModel* pModel)
{
    EraseTabPage* pStart = static_cast<EraseTabPage*>(pModel->Page(EP_START));
    pStart->form().pushButton_scan->click();
    if (pModel->CurrentPageIndex() != EP_SCAN_RESULT)
        return false;
    return ShellFixture::WaitFor(
        [&] { return ScanIsOverFlag && m_pView->TabBar()->GetTabBtnPointer(2)->isEnabled(); },
        120000);
}

bool TstEraseRoad::CopyDeletedMessages(const QString& strDb)
{
    sqlite3* pDb = nullptr;
    bool bOk = sqlite3_open_v2(
                   QFile::encodeName(strDb).constData(), &pDb, SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK;
    bOk = bOk
        && sqlite3_exec(pDb,
               "CREATE TABLE kept(text TEXT); CREATE TRIGGER keep_text AFTER DELETE ON message"
               " BEGIN INSERT INTO kept VALUES(old.text); END;",
               nullptr, nullptr, nullptr)
            == SQLITE_OK;
    sqlite3_close(pDb);
    return bOk;
}

void TstEraseRoad::WriteLevel(int nLevel)
{
    QFile obLevel(SafeLevelSettingDialog::LevelFilePath());
    QVERIFY(obLevel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    obLevel.write(QByteArray::number(nLevel));
    obLevel.close();
    MainView::s_iSetLevel = nLevel;
}

void TstEraseRoad::EraseToTheEnd(KZModeModel* pModel, KZScanResultView* pView, int nFillPasses)
{
    // Erase Now, the confirmation and the time estimate.
    QVERIFY(ShellFixture::WaitFor([&] {
        pView->form().btnEraseNow->click();
        return pModel->CurrentPageIndex() == EP_CONFIRM;
    }));
    EraseSafeConfirm* pConfirm = static_cast<EraseSafeConfirm*>(pModel->Page(EP_CONFIRM));
    pConfirm->form().lineEdit->setText(" DELETE ");
    ModalScript obBoxes({ ModalScript::Click("pushButton_yes") });
    pConfirm->form().EraseNowBtn->click();
    QCOMPARE(obBoxes.Seen().size(), 1);
    QCOMPARE(pConfirm->m_nTotalFillTimes, nFillPasses);
    QCOMPARE(pModel->CurrentPageIndex(), int(EP_ERASING));

    // The erase, the restore, the restart, the passes, the finished page.
    QList<int> obLPages;
    const QMetaObject::Connection obFollow = connect(pModel->findChild<QStackedWidget*>(),
        &QStackedWidget::currentChanged, this, [&](int nPage) { obLPages.append(nPage); });
    auto unfollow = qScopeGuard([&] { disconnect(obFollow); });
    QVERIFY(ShellFixture::WaitFor(
        [&] {
            return pModel->CurrentPageIndex() == EP_FINISHED
                || pModel->CurrentPageIndex() == EP_FAILED;
        },
        180000));
    QCOMPARE(pModel->CurrentPageIndex(), int(EP_FINISHED));
    const QList<int> obLRoad = nFillPasses > 0
        ? QList<int> { EP_RESTARTING, EP_FILLING, EP_FINISHED }
        : QList<int> { EP_RESTARTING, EP_FINISHED };
    QCOMPARE(obLPages, obLRoad);
    QVERIFY(obBoxes.Seen().size() == 1);
    QVERIFY(m_pView->TabBar()->GetTabBtnPointer(2)->isEnabled());
}

template <class View> View* TstEraseRoad::Open(int nMode, const QString& strKey)
{
    QTreeWidgetItem* pNode = ScanRoad::Node(nMode, strKey);
    if (!pNode)
        return nullptr;
    KZScanResultView* pPage = ScanRoad::Result(nMode);
    emit pPage->form().treeWidget_Scan_Type->itemClicked(pNode, 0);
    View* pView = pPage->findChild<View*>();
    return pView && pView->isVisible() ? pView : nullptr;
}

void TstEraseRoad::UntickAll(KZScanResultView* pView)
{
    for (int i = 0; i < KZScanResultView::SK_COUNT; ++i) {
        if (CStrangeCheckbox* pBox = pView->KindBox(KZScanResultView::ScanKind(i)))
            pBox->setCheckState(Qt::Unchecked);
    }
    CGlobalData* pStore = CGlobalData::GetInstance();
    for (SMS_SESSION& stSession : pStore->m_obLSmsSession)
        stSession.bChecked = false;
    for (PHOTO_INFO& stPhoto : pView->m_obLSmsAttachPhoto)
        stPhoto.bChecked = false;
    for (WeChatAccount& stAccount : pStore->m_obLWeChatAccount) {
        for (WeChatSession* pSession : stAccount.vecSession)
            pSession->bChecked = false;
    }
    for (WeChatAccountAttachment& stAccount : pView->m_obLWeChatAttachPhoto) {
        for (PHOTO_INFO& stPhoto : stAccount.listPhoto)
            stPhoto.bChecked = false;
    }
}

QStringList TstEraseRoad::Folders(const QString& strUdid)
{
    // The device, its backup cache (backup and extract), the program's
    // backup and temporary folders and the downloaded images.
    const QString strHome = g_obFixture.Home();
    return { g_obFixture.DeviceDir(strUdid), strHome + "/Vestrel_backup_cache/" + strUdid,
        strHome + "/.local/share/vestrel", ShellFixture::BesideExecutable("WeChatImage") };
}

QString TstEraseRoad::WhereOnDisk(const QString& strUdid, const QByteArray& obNeedle)
{
    for (const QString& strFolder : Folders(strUdid)) {
        if (kztest::folderContains(strFolder, obNeedle))
            return whereIn(strFolder, obNeedle);
    }
    return QString();
}

void TstEraseRoad::road_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fillPasses");
    for (int nMode : { 3, 2 }) {
        for (int nLevel : { int(SL_LOW), int(SL_MEDIUM), int(SL_HIGH) }) {
            const char* const kNames[] = { "High", "Medium", "Low" };
            QTest::newRow(qPrintable(QString("mode %1, %2").arg(nMode).arg(kNames[nLevel])))
                << nMode << nLevel << (2 - nLevel);
        }
    }
}

void TstEraseRoad::road()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(int, fillPasses);
    const QString strUdid = QString("ROAD-%1-%2").arg(mode).arg(level);
    QVERIFY(g_obFixture.MakeDevice(strUdid, { "--preset", "small" }, { "filllimit=1048576" }));
    const QJsonObject obBefore = g_obFixture.Kinds(strUdid);
    QVERIFY(!obBefore.isEmpty());
    QVERIFY(Connect(strUdid));

    WriteLevel(level);

    KZModeModel* pModel = mode == 2
        ? static_cast<KZModeModel*>(KZEraseDeletedFilesModel::GetInstance())
        : static_cast<KZModeModel*>(KZErasePrivateDataModel::GetInstance());
    KZScanResultView* pView = mode == 2
        ? KZEraseDeletedFilesModel::GetInstance()->GetScanResultView()
        : KZErasePrivateDataModel::GetInstance()->GetScanResultView();
    m_pView->SwitchModel(mode);
    QVERIFY(Scan(pModel));

    // The ticks: mode 3 one conversation and one message attachment, mode 2
    // the deleted messages (the library takes all of them).
    UntickAll(pView);
    CGlobalData* pStore = CGlobalData::GetInstance();
    QVERIFY(pStore->m_obLSmsSession.size() >= (mode == 3 ? 2 : 1));
    QVERIFY(pView->msgBox);
    QList<QByteArray> obLErased;
    QList<QByteArray> obLKept;
    int nErasedMessages = 0;
    if (mode == 3) {
        pStore->m_obLSmsSession[0].bChecked = true;
        pView->msgBox->setCheckState(Qt::PartiallyChecked);
        for (int i = 0; i < pStore->m_obLSmsSession.size(); ++i) {
            for (const SMS_MESSAGE& stMessage : pStore->m_obLSmsSession.at(i).listMessage) {
                if (stMessage.strText.size() >= 12)
                    (i == 0 ? obLErased : obLKept).append(stMessage.strText.toUtf8());
            }
        }
        nErasedMessages = pStore->m_obLSmsSession.at(0).listMessage.size();
        QVERIFY(!pView->m_obLSmsAttachPhoto.isEmpty());
        QVERIFY(pView->msgAttachmentBox);
        pView->m_obLSmsAttachPhoto[0].bChecked = true;
        pView->msgAttachmentBox->setCheckState(Qt::PartiallyChecked);
        const QByteArray obPiece = filePiece(pView->m_obLSmsAttachPhoto.at(0).strPath);
        QVERIFY(!obPiece.isEmpty());
        obLErased.append(obPiece);
    } else {
        pView->msgBox->setCheckState(Qt::Checked);
        for (SMS_SESSION& stSession : pStore->m_obLSmsSession) {
            stSession.bChecked = true;
            for (const SMS_MESSAGE& stMessage : stSession.listMessage) {
                if (stMessage.bDeleted && stMessage.strText.size() >= 12)
                    obLErased.append(stMessage.strText.toUtf8());
            }
        }
        nErasedMessages = ShellFixture::Deleted(obBefore, "sms-messages");
    }
    // A text that a kept record also holds proves nothing.
    for (int i = obLErased.size() - 1; i >= 0; --i) {
        for (const QByteArray& obKept : obLKept) {
            if (obKept.contains(obLErased.at(i)) || obLErased.at(i).contains(obKept)) {
                obLErased.removeAt(i);
                break;
            }
        }
    }
    QVERIFY(!obLErased.isEmpty());
    QVERIFY(QFileInfo(Folders(strUdid).at(1)).isDir());
    for (const QByteArray& obText : obLErased)
        QVERIFY2(!WhereOnDisk(strUdid, obText).isEmpty(), obText.constData());
    // Kept texts as the device stores them (a shown text may join parts).
    for (int i = obLKept.size() - 1; i >= 0; --i) {
        if (!kztest::folderContains(g_obFixture.DeviceDir(strUdid), obLKept.at(i)))
            obLKept.removeAt(i);
    }
    QCOMPARE(obLKept.isEmpty(), mode == 2);

    EraseToTheEnd(pModel, pView, fillPasses);
    if (QTest::currentTestFailed())
        return;

    // The device lost exactly the erased messages.
    const QJsonObject obAfter = g_obFixture.Kinds(strUdid);
    for (const QString& strKind : obBefore.keys()) {
        if (strKind == "sms-messages" || (mode == 3 && strKind == "sms-attachments"))
            continue;
        QCOMPARE(obAfter.value(strKind), obBefore.value(strKind));
    }
    if (mode == 2) {
        QCOMPARE(ShellFixture::Deleted(obAfter, "sms-messages"), 0);
        QCOMPARE(ShellFixture::Existing(obAfter, "sms-messages"),
            ShellFixture::Existing(obBefore, "sms-messages"));
    } else {
        QCOMPARE(ShellFixture::Existing(obAfter, "sms-messages")
                + ShellFixture::Deleted(obAfter, "sms-messages"),
            ShellFixture::Existing(obBefore, "sms-messages")
                + ShellFixture::Deleted(obBefore, "sms-messages") - nErasedMessages);
        QVERIFY(ShellFixture::Existing(obAfter, "sms-attachments")
            < ShellFixture::Existing(obBefore, "sms-attachments"));
    }
    // No byte of an erased record is left; the kept ones are still there.
    for (const QByteArray& obText : obLErased) {
        const QString strWhere = WhereOnDisk(strUdid, obText);
        QVERIFY2(strWhere.isEmpty(), qPrintable(QString::fromUtf8(obText) + " in " + strWhere));
    }
    for (const QByteArray& obText : obLKept)
        QVERIFY2(
            kztest::folderContains(g_obFixture.DeviceDir(strUdid), obText), obText.constData());
}

void TstEraseRoad::throughTheViews_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Erase Deleted Files, the call history's box cleared by its view")
        << int(eEraseDeletedDataModel);
    QTest::newRow("Erase Private Data, one message attachment ticked in its grid")
        << int(eErasePrivateDataModel);
}

void TstEraseRoad::throughTheViews()
{
    QFETCH(int, mode);
    const QString strUdid = QString("VIEWS-%1").arg(mode);
    QVERIFY(g_obFixture.MakeDevice(strUdid, { "--preset", "small" }, { "filllimit=1048576" }));
    const QString strDevice = g_obFixture.DeviceDir(strUdid);
    const QJsonObject obBefore = g_obFixture.Kinds(strUdid);
    QVERIFY(Connect(strUdid));
    WriteLevel(SL_LOW);
    KZModeModel* pModel = ScanRoad::Model(mode);
    KZScanResultView* pView = ScanRoad::Result(mode);
    m_pView->SwitchModel(mode);
    QVERIFY(Scan(pModel));

    // What must go from every folder, and what must stay on the device.
    QList<QByteArray> obLGone;
    QList<QByteArray> obLKept;
    // A text that a kept record also holds proves nothing.
    QList<QByteArray> obLStaying = kztest::keptRecordTexts(strDevice + "/data");
    QString strGoneFile;
    if (mode == eEraseDeletedDataModel) {
        // Every category stays ticked as the scan left it, but the call
        // history: its view opened, its box cleared.
        QVERIFY(Open<Note>(mode, "Note"));
        QVERIFY(Open<CallLogView>(mode, "Call History"));
        QCOMPARE(pView->callLogBox->checkState(), Qt::Checked);
        QTest::mouseClick(pView->callLogBox, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(pView->callLogBox->checkState(), Qt::Unchecked);
        QCOMPARE(pView->noteBox->checkState(), Qt::Checked);
        obLGone = kztest::recordTexts(
            strDevice + "/data", { "notes.db", "sms.db", "calendar.db" }, true);
        obLKept = kztest::recordTexts(strDevice + "/data", { "calllog.db" }, true);
    } else {
        // Nothing ticked but one attachment, by a click on its tile.
        UntickAll(pView);
        PhotoView* pGrid = Open<PhotoView>(mode, "SMS Attachment");
        QVERIFY(pGrid);
        QVERIFY(pView->m_obLSmsAttachPhoto.size() >= 2);
        auto* pTile = static_cast<EraseImageControls*>(pGrid->groups().first()->tiles().first());
        QVERIFY(!pTile->getCheckboxState());
        QTest::mouseClick(pTile->form().label, Qt::LeftButton);
        QCOMPARE(pView->msgAttachmentBox->checkState(), Qt::PartiallyChecked);
        for (const PHOTO_INFO& stPhoto : pView->m_obLSmsAttachPhoto) {
            (stPhoto.bChecked ? obLGone : obLKept) << kztest::fileSamples({ stPhoto.strPath });
            if (stPhoto.bChecked)
                strGoneFile = QFileInfo(stPhoto.strPath).fileName();
        }
        QCOMPARE(obLGone.size(), 1);
    }
    obLStaying += obLKept;
    for (int i = obLGone.size() - 1; i >= 0; --i) {
        for (const QByteArray& obKept : qAsConst(obLStaying)) {
            if (obKept.contains(obLGone.at(i)) || obLGone.at(i).contains(obKept)) {
                obLGone.removeAt(i);
                break;
            }
        }
    }
    QVERIFY(!obLGone.isEmpty() && !obLKept.isEmpty());
    QCOMPARE(kztest::foundIn({ strDevice }, obLGone).size(), obLGone.size());
    QCOMPARE(kztest::foundIn({ strDevice }, obLKept).size(), obLKept.size());

    // A history entry without title and address is not listed, so it stays.
    const int nListedHistory = CGlobalData::GetInstance()->m_obLSafariHistory.size();
    EraseToTheEnd(pModel, pView, 0);
    if (QTest::currentTestFailed())
        return;

    // The device lost exactly what was ticked.
    const QJsonObject obAfter = g_obFixture.Kinds(strUdid);
    for (const QString& strKind : obBefore.keys()) {
        int nExisting = ShellFixture::Existing(obBefore, strKind);
        int nDeleted = ShellFixture::Deleted(obBefore, strKind);
        if (mode == eEraseDeletedDataModel && strKind != "calllog")
            nDeleted = strKind == "safari-history" ? nDeleted - nListedHistory : 0;
        if (mode == eErasePrivateDataModel && strKind == "sms-attachments")
            --nExisting;
        // The attachments of a deleted message go with it.
        if (mode == eEraseDeletedDataModel && strKind.endsWith("-attachments"))
            QVERIFY2(ShellFixture::Existing(obAfter, strKind) <= nExisting, qPrintable(strKind));
        else
            QVERIFY2(ShellFixture::Existing(obAfter, strKind) == nExisting, qPrintable(strKind));
        QVERIFY2(ShellFixture::Deleted(obAfter, strKind) == nDeleted, qPrintable(strKind));
    }
    const QList<QByteArray> obLLeft
        = kztest::foundIn(kztest::checkedFolders(g_obFixture, strUdid), obLGone);
    QVERIFY2(obLLeft.isEmpty(), obLLeft.isEmpty() ? "" : obLLeft.first().constData());
    QCOMPARE(kztest::foundIn({ strDevice }, obLKept).size(), obLKept.size());
    // Nothing else went: every text of a kept record is still there, but the
    // erased attachment's entry.
    const QList<QByteArray> obLFound = kztest::foundIn({ strDevice }, obLStaying);
    for (const QByteArray& obText : obLStaying) {
        if (strGoneFile.isEmpty() || !obText.contains(strGoneFile.toUtf8()))
            QVERIFY2(obLFound.contains(obText), obText.constData());
    }
}

void TstEraseRoad::postingOrder_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("reports");
    // WeChat attachments are posted in "Erase Private Data" only.
    QTest::newRow("Erase Deleted Files")
        << int(eEraseDeletedDataModel)
        << QStringList { "signalEraseSMSData", "signalEraseContactData", "signalEraseCalendarData",
               "signalEraseCallLogData", "signalEraseNoteData", "signalEraseSafariHistoryData",
               "signalEraseBookMarkData", "signalErasePhotoAndVideoData",
               "signalEraseVoiceMemoData", "signalEraseViberData", "signalEraseLineData",
               "signalEraseKikData", "signalEraseWhatsAppData", "signalEraseWeChatData" };
    QTest::newRow("Erase Private Data")
        << int(eErasePrivateDataModel)
        << QStringList { "signalEraseSMSData", "signalEraseCalendarData", "signalEraseCallLogData",
               "signalEraseSafariCookieData", "signalEraseSafariCacheData",
               "signalEraseSafariHistoryData", "signalErasePhotoAndVideoData",
               "signalEraseNoteData", "signalEraseSMSAttachmentData",
               "signalEraseNoteAttachmentData", "signalEraseWhatsAppData",
               "signalEraseWhatsAppAttachmentData", "signalEraseWeChatData",
               "signalEraseWeChatAttachmentData", "signalEraseViberData", "signalEraseLineData",
               "signalEraseKikData", "signalEraseKikAttachmentData" };
}

// Every category of the mode ticked: the worker erases them one after the
// other in the mode's posting order, each reporting once (the WeChat
// accounts together), and the road goes on to the end.
void TstEraseRoad::postingOrder()
{
    QFETCH(int, mode);
    QFETCH(QStringList, reports);
    const QString strUdid = QString("ORDER-%1").arg(mode);
    // Records of every kind, deleted ones too.
    QVERIFY(g_obFixture.MakeDevice(
        strUdid, { "--preset", "demo", "--apps=0", "--files=0" }, { "filllimit=1048576" }));
    QVERIFY(Connect(strUdid));
    WriteLevel(SL_LOW);
    KZModeModel* pModel = ScanRoad::Model(mode);
    KZScanResultView* pView = ScanRoad::Result(mode);
    m_pView->SwitchModel(mode);
    QVERIFY(Scan(pModel));
    // The loads tick every record; every box is checked.
    for (int i = 0; i < KZScanResultView::SK_COUNT; ++i) {
        if (CStrangeCheckbox* pBox = pView->KindBox(KZScanResultView::ScanKind(i)))
            pBox->setCheckState(Qt::Checked);
    }
    EraseReports obReports(CTaskCallback::GetInstance());
    EraseToTheEnd(pModel, pView, 0);
    QVERIFY2(obReports.Names() == reports, qPrintable(obReports.Names().join(", ")));
}

void TstEraseRoad::StopRoadColumns()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("fault"); // vdevice fault arguments; empty: none
    QTest::addColumn<QString>("action"); // "stop", "kill" (the helper), "unplug" or ""
    QTest::addColumn<int>("on"); // the page the action is taken on
    QTest::addColumn<int>("page"); // the page the road ends on; -1 the 1-Click home page
    QTest::addColumn<bool>("erased"); // the ticked conversation left the device
    // "unreadable": the backup's sms.db breaks before the erase; "copying":
    // the device's sms.db copies each deleted message aside; "": neither
    QTest::addColumn<QString>("database");
}

void TstEraseRoad::stops_data()
{
    StopRoadColumns();
    QTest::newRow("a failed erase")
        << 3 << QStringList { "erase:sms", "fail", "code=1022" } << "" << -1 << 8 << false << "";
    QTest::newRow("an unreadable database")
        << 3 << QStringList {} << "" << -1 << 8 << false << "unreadable";
    // The library refuses a database that would keep what it erases.
    QTest::newRow("a database that keeps a copy in mode 2")
        << 2 << QStringList {} << "" << -1 << 8 << false << "copying";
    QTest::newRow("Stop on the wait page")
        << 3 << kSlowErase << "stop" << int(EP_ERASING) << 7 << false << "";
    QTest::newRow("Stop on the restore page")
        << 3 << kSlowRestore << "stop" << int(EP_RESTARTING) << 7 << false << "";
    QTest::newRow("Stop on the fill page")
        << 3 << QStringList {} << "stop" << int(EP_FILLING) << 7 << true << "";
    // The helper ending by itself is a failed restore, not a stop.
    QTest::newRow("helper killed on the restore page")
        << 3 << QStringList {} << "kill" << int(EP_RESTARTING) << 8 << false << "";
}

void TstEraseRoad::removals_data()
{
    // A removal resets the mode without a word; the device holds what the
    // erase had done: nothing before the restore.
    StopRoadColumns();
    for (int nMode : { 3, 2 }) {
        const QString strMode = QString(" (mode %1)").arg(nMode);
        QTest::newRow(qPrintable("on the wait page" + strMode))
            << nMode << kSlowErase << "unplug" << int(EP_ERASING) << -1 << false << "";
        QTest::newRow(qPrintable("on the restore page" + strMode))
            << nMode << kSlowRestore << "unplug" << int(EP_RESTARTING) << -1 << false << "";
        QTest::newRow(qPrintable("on the fill page" + strMode))
            << nMode << QStringList {} << "unplug" << int(EP_FILLING) << -1 << true << "";
    }
}

void TstEraseRoad::StopRoad()
{
    QFETCH(int, mode);
    QFETCH(QStringList, fault);
    QFETCH(QString, action);
    QFETCH(int, on);
    QFETCH(int, page);
    QFETCH(bool, erased);
    QFETCH(QString, database);
    const QString strUdid = kztest::udidFor("STOP-", QTest::currentDataTag());
    QVERIFY(g_obFixture.MakeDevice(strUdid, { "--preset", "small" }, { "filllimit=67108864" }));
    const QString strDeviceDb = g_obFixture.DeviceDir(strUdid) + "/data/sms.db";
    if (database == "copying")
        QVERIFY(CopyDeletedMessages(strDeviceDb));
    const QByteArray obDeviceDb = kztest::readFile(strDeviceDb);
    const QJsonObject obBefore = g_obFixture.Kinds(strUdid);
    QVERIFY(Connect(strUdid));
    WriteLevel(SL_MEDIUM);
    KZModeModel* pModel = ScanRoad::Model(mode);
    KZScanResultView* pView = ScanRoad::Result(mode);
    m_pView->SwitchModel(mode);
    QVERIFY(Scan(pModel));
    UntickAll(pView);
    CGlobalData* pStore = CGlobalData::GetInstance();
    int nErased = 0;
    if (mode == 3) {
        pStore->m_obLSmsSession[0].bChecked = true;
        pView->msgBox->setCheckState(Qt::PartiallyChecked);
        nErased = pStore->m_obLSmsSession.at(0).listMessage.size();
    } else {
        pView->msgBox->setCheckState(Qt::Checked);
        for (SMS_SESSION& stSession : pStore->m_obLSmsSession)
            stSession.bChecked = true;
        nErased = ShellFixture::Deleted(obBefore, "sms-messages");
    }
    if (!fault.isEmpty())
        QCOMPARE(g_obFixture.Vdevice(QStringList { "fault", strUdid } + fault), 0);
    if (database == "unreadable") {
        // a ticked kind whose database the erase cannot read
        const QString strDb
            = g_obFixture.Home() + "/Vestrel_backup_cache/" + strUdid + "/backup/data/sms.db";
        kztest::writeFile(strDb, QByteArray(kztest::readFile(strDb).size(), 'x'));
    }
    // A slow fill, so that its Stop or the removal comes during the pass;
    // a slow restore, so that its helper is killed while it copies.
    QCOMPARE(g_obFixture.Vdevice({ "fault", strUdid, "fill", "delay", "ms=200", "persist" }), 0);
    if (action == "kill")
        QCOMPARE(g_obFixture.Vdevice({ "set", strUdid, "stepms=200" }), 0);

    QVERIFY(ShellFixture::WaitFor([&] {
        pView->OnClickedEraseNowBtn();
        return pModel->CurrentPageIndex() == EP_CONFIRM;
    }));
    EraseSafeConfirm* pConfirm = static_cast<EraseSafeConfirm*>(pModel->Page(EP_CONFIRM));
    pConfirm->form().lineEdit->setText("delete");
    ModalScript obBoxes({ ModalScript::Click("pushButton_yes") });
    pConfirm->form().EraseNowBtn->click();
    const auto onPage = [&] { return pModel->CurrentPageIndex() == on; };
    if (action == "stop") {
        QVERIFY(ShellFixture::WaitFor(onPage, 60000));
        obBoxes.Append(ModalScript::Click(on == EP_FILLING ? "pushButton_ok" : "pushButton_yes"));
        if (on == EP_FILLING)
            static_cast<CompleteEraseView*>(pModel->Page(EP_FILLING))->OnFillDataStopBtn();
        else
            static_cast<DeviceRestartView*>(pModel->Page(on))->OnRestartStopBtn();
    } else if (action == "kill") {
        obBoxes.Append(ModalScript::Click("pushButton_ok"));
        QVERIFY(kztest::killChildWhen(QStringLiteral("Teskavon"), onPage));
    } else if (action == "unplug") {
        QVERIFY(ShellFixture::WaitFor(onPage, 60000));
        if (on == EP_FILLING)
            QVERIFY(ShellFixture::WaitFor(
                [] { return CController::GetInstance()->GetActiveTaskKinds() & TK_FILL; }));
        QCOMPARE(g_obFixture.Vdevice({ "unplug", strUdid }), 0);
        QVERIFY(ShellFixture::WaitFor(
            [this] { return m_pView->GetCurrentModelIndex() == eDeviceConnectModel; }));
        QVERIFY(ShellFixture::WaitFor(
            [] { return CController::GetInstance()->GetActiveTaskKinds() == 0; }, 60000));
        QVERIFY(Connect(strUdid));
        QCOMPARE(pModel->CurrentPageIndex(), int(EP_START));
    } else {
        obBoxes.Append(ModalScript::Click("pushButton_ok"));
    }
    if (page >= 0)
        QVERIFY(ShellFixture::WaitFor([&] { return pModel->CurrentPageIndex() == page; }, 60000));
    // Nothing more moves the mode: no late box, no other page.
    QVERIFY(kztest::waitWorkerIdle());
    QCOMPARE(pModel->CurrentPageIndex(), page >= 0 ? page : int(EP_START));
    if (page < 0)
        QCOMPARE(m_pView->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(m_pView->TabBar()->GetTabBtnPointer(2)->isEnabled());
    // The removal says nothing; a stop, a failure one box each after the
    // confirmation's.
    QCOMPARE(obBoxes.BoxTexts().size(), page < 0 ? 1 : 2);
    if (page == 8)
        QVERIFY(obBoxes.Seen().last().contains("Data Erasing Failed"));
    if (action == "kill")
        QVERIFY2(obBoxes.Seen().last().contains("unknown error with your iTunes")
                && obBoxes.Seen().last().contains("(Error code: 1003)"),
            qPrintable(obBoxes.Seen().last()));

    const QJsonObject obAfter = g_obFixture.Kinds(strUdid);
    if (!erased) {
        QCOMPARE(obAfter, obBefore);
        QVERIFY(kztest::readFile(strDeviceDb) == obDeviceDb);
    } else {
        const auto total = [](const QJsonObject& obKinds) {
            return ShellFixture::Existing(obKinds, "sms-messages")
                + ShellFixture::Deleted(obKinds, "sms-messages");
        };
        QCOMPARE(total(obAfter), total(obBefore) - nErased);
    }
}

// Erase Deleted Files at the Medium level (the erase, the restore, the
// restart and a fill pass) on a device with links of every kind planted:
// no file the links lead to is missing, changed or new at the end.
void TstEraseRoad::linksLeadNowhere()
{
    const QString strUdid = QStringLiteral("LINKS");
    QVERIFY(g_obFixture.MakeDevice(strUdid, { "--preset", "small" }, { "filllimit=1048576" }));
    kztest::PlantedLinks obLinks(g_obFixture.DeviceDir(strUdid));
    QVERIFY2(obLinks.Plant(), qPrintable(obLinks.Error()));
    obLinks.Snapshot();
    QVERIFY(Connect(strUdid));
    WriteLevel(SL_MEDIUM);
    KZEraseDeletedFilesModel* pModel = KZEraseDeletedFilesModel::GetInstance();
    m_pView->SwitchModel(eEraseDeletedDataModel);
    QVERIFY(Scan(pModel));
    EraseToTheEnd(pModel, pModel->GetScanResultView(), 1);
    const QStringList obLChanges = obLinks.Changes();
    QVERIFY2(obLChanges.isEmpty(), qPrintable(obLChanges.join(", ")));
}

int main(int argc, char* argv[])
{
    if (!g_obFixture.Init())
        return 1;
    QApplication obApp(argc, argv);
    TstEraseRoad obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_eraseroad.moc"
