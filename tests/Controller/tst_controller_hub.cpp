// The signal hub: its thread, delivery from other threads, the erase
// signals' old parameterless form and the device-lock answer cell.

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "CCtrlOneKeyScanCallback.h"
#include "COneKeyKinds.h"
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

using EraseReport = void (*)(int, int);

// Each erase kind's report and the hub signal it comes out as.
struct EraseKind {
    const char* pszSignal;
    EraseReport pfnReport;
};

const EraseKind kEraseKinds[] = {
    { "signalEraseSMSData", &CTaskCallback::OnEraseSMSDataTask },
    { "signalEraseCallLogData", &CTaskCallback::OnEraseCallLogDataTask },
    { "signalEraseNoteData", &CTaskCallback::OnEraseNoteDataTask },
    { "signalEraseSMSAttachmentData", &CTaskCallback::OnEraseSMSAttachmentTask },
    { "signalEraseNoteAttachmentData", &CTaskCallback::OnEraseNoteAttachmentTask },
    { "signalEraseSafariHistoryData", &CTaskCallback::OnEraseSafariHistoryDataTask },
    { "signalEraseSafariCookieData", &CTaskCallback::OnEraseSafariCookieDataTask },
    { "signalEraseSafariCacheData", &CTaskCallback::OnEraseSafariCacheDataTask },
    { "signalErasePhotoAndVideoData", &CTaskCallback::OnErasePhotoAndVideoDataTask },
    { "signalEraseWhatsAppData", &CTaskCallback::OnEraseWhatsAppDataTask },
    { "signalEraseWhatsAppAttachmentData", &CTaskCallback::OnEraseWhatsAppAttachmentDataTask },
    { "signalEraseWeChatData", &CTaskCallback::OnEraseWeChatDataTask },
    { "signalEraseWeChatAttachmentData", &CTaskCallback::OnEraseWeChatAttachmentDataTask },
    { "signalEraseViberData", &CTaskCallback::OnEraseViberDataTask },
    { "signalEraseLineData", &CTaskCallback::OnEraseLineDataTask },
    { "signalEraseKikData", &CTaskCallback::OnEraseKikDataTask },
    { "signalEraseKikAttachmentData", &CTaskCallback::OnEraseKikAttachmentDataTask },
    { "signalEraseContactData", &CTaskCallback::OnEraseContactDataTask },
    { "signalEraseCalendarData", &CTaskCallback::OnEraseCalendarDataTask },
    { "signalEraseBookMarkData", &CTaskCallback::OnEraseBookMarkDataTask },
    { "signalEraseVoiceMemoData", &CTaskCallback::OnEraseVoiceMemoDataTask },
};

// What the one-click scan's callback handed to its page and its end.
QStringList g_obLMarkers;
int g_nScanEnds = 0;

void noteMarker(QString strText, long long, void*)
{
    g_obLMarkers << strText;
}

void noteScanEnd(int, int)
{
    ++g_nScanEnds;
}

} // namespace

Q_DECLARE_METATYPE(EraseReport)

class TstControllerHub : public QObject {
    Q_OBJECT

private slots:
    void createdElsewhereStillBelongsToGuiThread();
    void emissionFromWorkerIsQueuedToGuiThread();
    void eraseSignalsKeepParameterlessForm_data();
    void eraseSignalsKeepParameterlessForm();
    void lockAnswerIsConsumedOnce_data();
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
    QTest::addColumn<EraseReport>("report");
    for (const EraseKind& stKind : kEraseKinds)
        QTest::newRow(stKind.pszSignal)
            << QString::fromLatin1(stKind.pszSignal) << stKind.pfnReport;
}

void TstControllerHub::eraseSignalsKeepParameterlessForm()
{
    QFETCH(QString, name);
    QFETCH(EraseReport, report);
    // A report from the worker reaches the receivers of both forms, the
    // new one with its code and value.
    CTaskCallback* pHub = CTaskCallback::GetInstance();
    QSignalSpy obOld(pHub, qPrintable(QStringLiteral("2%1()").arg(name)));
    QSignalSpy obNew(pHub, qPrintable(QStringLiteral("2%1(int,int)").arg(name)));
    QVERIFY(obOld.isValid());
    QVERIFY(obNew.isValid());
    runOnOtherThread([report] { report(CBT_FAILED, -10); });
    QTRY_COMPARE(obOld.count(), 1);
    QTRY_COMPARE(obNew.count(), 1);
    QCOMPARE(obNew.at(0).at(0).toInt(), int(CBT_FAILED));
    QCOMPARE(obNew.at(0).at(1).toInt(), -10);
}

void TstControllerHub::lockAnswerIsConsumedOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reply");
    QTest::newRow("OK: try again") << int(MAKE_SURE_OK) << int(CBR_LOCK_RETRY);
    QTest::newRow("Cancel: give up") << int(MAKE_SURE_CANCEL) << int(CBR_LOCK_GIVE_UP);
}

void TstControllerHub::lockAnswerIsConsumedOnce()
{
    QFETCH(int, answer);
    QFETCH(int, reply);
    g_obLMarkers.clear();
    g_nScanEnds = 0;
    // The app scan's callback as the scan task builds it; the library calls
    // it on the worker.
    CCtrlOneKeyScanCallback* pCallback
        = new CCtrlOneKeyScanCallback(&noteScanEnd, OKT_APP, &noteMarker, nullptr);
    const auto notify = [pCallback](CallBackType eType) {
        int nReply = -1;
        runOnOtherThread([&] { nReply = pCallback->OnStateChange(eType, 0, 0, nullptr); });
        return nReply;
    };
    // An answer left from an earlier question does not answer this one.
    CTaskCallback::SetMakeSure(answer);
    QCOMPARE(notify(CBT_DEVICE_LOCKED), int(CBR_CONTINUE));
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    // Unanswered, the question stays open and is not asked again.
    QCOMPARE(notify(CBT_DEVICE_LOCKED), int(CBR_CONTINUE));
    QCOMPARE(g_obLMarkers, QStringList { "DEVICE-LOCK" });
    // The answer is taken once.
    CTaskCallback::SetMakeSure(answer);
    QCOMPARE(notify(CBT_DEVICE_LOCKED), reply);
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    // A device still locked is a new question.
    QCOMPARE(notify(CBT_DEVICE_LOCKED), int(CBR_CONTINUE));
    QCOMPARE(g_obLMarkers, (QStringList { "DEVICE-LOCK", "DEVICE-LOCK" }));
    // Answered while the scan went on by itself (the device was unlocked
    // meanwhile): the question is over and the answer is dropped.
    CTaskCallback::SetMakeSure(answer);
    QCOMPARE(notify(CBT_VIEW_RETURN), int(CBR_CONTINUE));
    QCOMPARE(CTaskCallback::GetMakeSure(), int(MAKE_SURE_NONE));
    QCOMPARE(g_obLMarkers, (QStringList { "DEVICE-LOCK", "DEVICE-LOCK", "VIEWRETURN" }));
    // The closing notification ends the scan once.
    notify(CBT_SUCCESS);
    QCOMPARE(g_nScanEnds, 1);
}

QTEST_GUILESS_MAIN(TstControllerHub)
#include "tst_controller_hub.moc"
