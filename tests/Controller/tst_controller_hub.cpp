// The signal hub: its thread, delivery from other threads, the erase
// signals' old parameterless form and the device-lock answer cell.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "CTaskCallback.h"
#include "CtrlDefines.h"

namespace {

// Runs a function on a thread of its own and waits for it.
template <typename Fn> void runOnOtherThread(Fn fn)
{
    QThread* pThread = QThread::create(fn);
    pThread->start();
    pThread->wait();
    delete pThread;
}

} // namespace

class TstControllerHub : public QObject {
    Q_OBJECT

private slots:
    void createdElsewhereStillBelongsToGuiThread();
    void emissionFromWorkerIsQueuedToGuiThread();
    void eraseSignalsKeepParameterlessForm_data();
    void eraseSignalsKeepParameterlessForm();
    void eraseSignalCarriesCodeAndValue();
    void lockAnswerIsConsumedOnce();
};

void TstControllerHub::createdElsewhereStillBelongsToGuiThread()
{
    // The first use here is deliberately from another thread.
    CTaskCallback* pHub = nullptr;
    runOnOtherThread([&pHub] { pHub = CTaskCallback::GetInstance(); });
    QVERIFY(pHub);
    QCOMPARE(pHub->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(CTaskCallback::GetInstance(), pHub);
}

void TstControllerHub::emissionFromWorkerIsQueuedToGuiThread()
{
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QThread* pReceiverThread = nullptr;
    int nCode = 0, nParam = 0;
    connect(pHub, &CTaskCallback::signalBackupDevData, this, [&](int nType, int nValue) {
        pReceiverThread = QThread::currentThread();
        nCode = nType;
        nParam = nValue;
    });
    runOnOtherThread([] { CTaskCallback::OnBackupDevDataTask(CBT_BACKUP_PROGRESS, 42); });
    QVERIFY(!pReceiverThread); // not run on the emitting thread
    QTRY_VERIFY(pReceiverThread);
    QCOMPARE(pReceiverThread, QThread::currentThread());
    QCOMPARE(nCode, int(CBT_BACKUP_PROGRESS));
    QCOMPARE(nParam, 42);
    disconnect(pHub, &CTaskCallback::signalBackupDevData, this, nullptr);
}

void TstControllerHub::eraseSignalsKeepParameterlessForm_data()
{
    QTest::addColumn<QString>("name");
    for (const char* pszName :
        { "signalEraseSMSData", "signalEraseCallLogData", "signalEraseNoteData",
            "signalEraseSMSAttachmentData", "signalEraseNoteAttachmentData",
            "signalEraseSafariHistoryData", "signalEraseSafariCookieData",
            "signalEraseSafariCacheData", "signalErasePhotoAndVideoData", "signalEraseWhatsAppData",
            "signalEraseWhatsAppAttachmentData", "signalEraseWeChatData",
            "signalEraseWeChatAttachmentData", "signalEraseViberData", "signalEraseLineData",
            "signalEraseKikData", "signalEraseKikAttachmentData", "signalEraseContactData",
            "signalEraseCalendarData", "signalEraseBookMarkData", "signalEraseVoiceMemoData" })
        QTest::newRow(pszName) << QString::fromLatin1(pszName);
}

void TstControllerHub::eraseSignalsKeepParameterlessForm()
{
    QFETCH(QString, name);
    const QMetaObject* pMeta = CTaskCallback::GetInstance()->metaObject();
    QVERIFY(pMeta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(name + "()"))) >= 0);
    QVERIFY(pMeta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(name + "(int,int)")))
        >= 0);
}

void TstControllerHub::eraseSignalCarriesCodeAndValue()
{
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obOld(pHub, SIGNAL(signalEraseSMSData()));
    QSignalSpy obNew(pHub, SIGNAL(signalEraseSMSData(int, int)));
    QSignalSpy obOldKik(pHub, SIGNAL(signalEraseKikData()));
    runOnOtherThread([] {
        CTaskCallback::OnEraseSMSDataTask(CBT_FAILED, -10);
        CTaskCallback::OnEraseKikDataTask();
    });
    QTRY_COMPARE(obOld.count(), 1);
    QTRY_COMPARE(obNew.count(), 1);
    QCOMPARE(obNew.at(0).at(0).toInt(), int(CBT_FAILED));
    QCOMPARE(obNew.at(0).at(1).toInt(), -10);
    QTRY_COMPARE(obOldKik.count(), 1);
}

void TstControllerHub::lockAnswerIsConsumedOnce()
{
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    for (int nAnswer : { int(MAKE_SURE_OK), int(MAKE_SURE_CANCEL) }) {
        CTaskCallback::SetMakeSure(nAnswer);
        int nRead = 0;
        // The scan side reads and resets it on the worker.
        runOnOtherThread([&nRead] {
            nRead = CTaskCallback::GetMakeSure();
            CTaskCallback::SetMakeSure(MAKE_SURE_NONE);
        });
        QCOMPARE(nRead, nAnswer);
        QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    }
}

QTEST_GUILESS_MAIN(TstControllerHub)
#include "tst_controller_hub.moc"
