// The names of erased files after the erase roads of the real main window,
// with the home and the devices root on a file system of their own: no
// block the file system marks free holds the name of an entry a road took
// from the device or its backup cache, while the name of a file removed the
// plain way is found there. "Erase Deleted Files" with the scan's ticks, then
// "Erase All Data" on the same device, both at the low level: a fill
// overwrites free blocks and would hide what the check looks for.

#include "ModalScript.h"
#include "RawImage.h"
#include "ScanRoad.h"

#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/KZEraseAllDataModel.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "KZEraseDeletedFilesModel.h"
#include "KZScanResultView.h"
#include "MainView.h"

#include <Platform.h>

#include <QApplication>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

const QString kUdid = QStringLiteral("NAMES-1");

} // namespace

class TstEraseRoadNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eraseDeletedFiles();
    void eraseAllData();

private:
    // The names the device and its backup cache hold.
    QSet<QByteArray> DeviceNames() const;
    // The names held before and now by no entry of the file system are in
    // no free block.
    void CheckFreeBlocks(const QSet<QByteArray>& obSBefore);

    kztest::RawImage m_obImage;
    std::unique_ptr<ScanRoad> m_pRoad;
};

void TstEraseRoadNames::initTestCase()
{
    if (!m_obImage.Mount(160ll << 20)) {
        if (!m_obImage.Unavailable().isEmpty())
            QSKIP(qPrintable(m_obImage.Unavailable()));
        QFAIL(qPrintable(m_obImage.Error()));
    }
    // the home (with the backup cache) and the devices root on the image
    QVERIFY(QDir().mkpath(m_obImage.MountPoint() + "/tmp"));
    qputenv("TMPDIR", QFile::encodeName(m_obImage.MountPoint() + "/tmp"));
    m_pRoad.reset(new ScanRoad);
    QVERIFY(m_pRoad->Init());
    QVERIFY(m_pRoad->Home().startsWith(m_obImage.MountPoint()));
    QVERIFY(m_pRoad->Start());
    QVERIFY(m_pRoad->Connect(kUdid, "small", { "--photos=40" }));
    QFile obLevel(SafeLevelSettingDialog::LevelFilePath());
    QVERIFY(obLevel.open(QIODevice::WriteOnly | QIODevice::Truncate));
    obLevel.write(QByteArray::number(SL_LOW));
    obLevel.close();
    MainView::s_iSetLevel = SL_LOW;
}

void TstEraseRoadNames::cleanupTestCase()
{
    if (m_pRoad) {
        m_pRoad->UnplugAll();
        m_pRoad->Stop();
    }
}

QSet<QByteArray> TstEraseRoadNames::DeviceNames() const
{
    return kztest::entryNames({ m_pRoad->DeviceDir(kUdid),
        QString::fromStdString(platform::backupCacheDir()) + "/" + kUdid });
}

void TstEraseRoadNames::CheckFreeBlocks(const QSet<QByteArray>& obSBefore)
{
    const QList<QByteArray> obLErased = m_obImage.Removed(obSBefore);
    QVERIFY2(obLErased.size() >= 5, obLErased.join(" | ").constData());
    QList<QByteArray> obLFound;
    QVERIFY2(m_obImage.NamesInFreeBlocks(obLErased, &obLFound), qPrintable(m_obImage.Error()));
    QVERIFY2(obLFound.isEmpty(), obLFound.join(" | ").constData());
}

void TstEraseRoadNames::eraseDeletedFiles()
{
    // the device's folders have long been on the disk
    m_obImage.Sync();
    QSet<QByteArray> obSBefore = DeviceNames();
    KZModeModel* pModel = ScanRoad::Model(eEraseDeletedDataModel);
    KZScanResultView* pResult = ScanRoad::Result(eEraseDeletedDataModel);
    m_pRoad->ClickScan(eEraseDeletedDataModel);
    QVERIFY(m_pRoad->WaitResult(eEraseDeletedDataModel));
    QVERIFY(ScanIsOverFlag);
    // the backup, on the disk as after the minutes the user looks at the result
    m_obImage.Sync();
    obSBefore += DeviceNames();

    // Erase Now with every kind the scan ticked, the typed confirmation.
    QVERIFY(ScanRoad::WaitFor([&] {
        pResult->form().btnEraseNow->click();
        return pModel->CurrentPageIndex() == EP_CONFIRM;
    }));
    EraseSafeConfirm* pConfirm = static_cast<EraseSafeConfirm*>(pModel->Page(EP_CONFIRM));
    pConfirm->form().lineEdit->setText("delete");
    ModalScript obBoxes({ ModalScript::Click("pushButton_yes") });
    pConfirm->form().EraseNowBtn->click();
    QCOMPARE(pConfirm->m_nTotalFillTimes, 0);
    QVERIFY(ScanRoad::WaitFor(
        [&] {
            return pModel->CurrentPageIndex() == EP_FINISHED
                || pModel->CurrentPageIndex() == EP_FAILED;
        },
        180000));
    QCOMPARE(pModel->CurrentPageIndex(), int(EP_FINISHED));
    CheckFreeBlocks(obSBefore);
}

void TstEraseRoadNames::eraseAllData()
{
    m_obImage.Sync();
    const QSet<QByteArray> obSBefore = DeviceNames();
    KZEraseAllDataModel* pModel = KZEraseAllDataModel::GetInstance();
    m_pRoad->View()->SwitchModel(eEraseAllDataModel);
    QCOMPARE(pModel->CurrentPageIndex(), int(EAP_START));
    emit static_cast<EraseTabPage*>(pModel->Page(EAP_START))->SignalSwitchPage(EAP_CONFIRM);
    EraseAllDataView* pConfirm = pModel->m_pEraseAllDataSafe;
    QCOMPARE(pConfirm->m_nFillPasses, 0);
    QTest::keyClicks(pConfirm->form().lineEdit, "Delete");
    ModalScript::AnswerNextBox("pushButton_yes");
    QTest::mouseClick(pConfirm->form().pushButton_erase, Qt::LeftButton);
    QCOMPARE(pModel->CurrentPageIndex(), int(EAP_ANALYZING));
    QVERIFY(ScanRoad::WaitFor(
        [&] {
            return pModel->CurrentPageIndex() == EAP_FINISHED
                || pModel->CurrentPageIndex() == EAP_ERASE_FAILED;
        },
        180000));
    QCOMPARE(pModel->CurrentPageIndex(), int(EAP_FINISHED));
    CheckFreeBlocks(obSBefore);
}

int main(int argc, char* argv[])
{
    QApplication obApp(argc, argv);
    TstEraseRoadNames obTest;
    return QTest::qExec(&obTest, argc, argv);
}

#include "tst_eraseroad_names.moc"
