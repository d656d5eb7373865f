// The device list: arrival order, duplicates, removal and the functions
// the main window hands over.

#include <QThread>
#include <QtTest>

#include "CCtrlDevManager.h"

namespace {

// Device handles are only compared; any distinct addresses do.
IBaseDevice* handle(int n)
{
    // Static, so the same n gives the same address on each call. Valid n are 0 to 7, and handle(n)
    // lies n bytes after handle(0), which the concurrent test relies on.
    static char s_acSlots[8];
    return reinterpret_cast<IBaseDevice*>(&s_acSlots[n]);
}

IPhoneScrubCore* core(int n)
{
    // An array of its own, so a core never equals a device handle.
    static char s_acSlots[8];
    return reinterpret_cast<IPhoneScrubCore*>(&s_acSlots[n]);
}

int g_nFirstCalls = 0;
void* g_pUserData = nullptr;
// Records what it was handed and counts its calls; secondFn leaves both globals alone, so a call
// to it would show as a missing count.
int firstFn(IBaseDevice*, void* pUserData)
{
    g_pUserData = pUserData;
    return ++g_nFirstCalls;
}
int secondFn(IBaseDevice*, void*)
{
    return 0;
}

} // namespace

class TstControllerDevList : public QObject {
    Q_OBJECT

private slots:
    void orderDuplicatesAndRemoval();
    void outOfRangeGivesNullPair();
    void firstCallerWins();
    void concurrentChangesAndReads();
};

void TstControllerDevList::orderDuplicatesAndRemoval()
{
    CCtrlDevManager obList;
    obList.AddDeviceToList(handle(1), core(1));
    obList.AddDeviceToList(handle(2), nullptr);
    // Adding a listed device again is not refused: the list is now 1, 2, 1.
    obList.AddDeviceToList(handle(1), core(1));
    QCOMPARE(obList.GetDeviceCount(), 3);
    QCOMPARE(obList.GetDeviceFromList(0).pDevice, handle(1));
    QCOMPARE(obList.GetDeviceFromList(1).pScrubCore, static_cast<IPhoneScrubCore*>(nullptr));

    // The earliest match goes and the later duplicate stays, which turns 1, 2, 1 into 2, 1.
    obList.RemoveDeviceFromList(handle(1)); // one removal, one entry
    QCOMPARE(obList.GetDeviceCount(), 2);
    QCOMPARE(obList.GetDeviceFromList(0).pDevice, handle(2));
    QCOMPARE(obList.GetDeviceFromList(1).pDevice, handle(1));
    obList.RemoveDeviceFromList(handle(5)); // not listed: unchanged
    QCOMPARE(obList.GetDeviceCount(), 2);
}

void TstControllerDevList::outOfRangeGivesNullPair()
{
    CCtrlDevManager obList;
    const DEVICE_IDENTITY stNone = obList.GetDeviceFromList(0);
    QVERIFY(!stNone.pDevice && !stNone.pScrubCore);
    obList.AddDeviceToList(handle(1), core(1));
    // With one entry, index 1 is the first one past the end.
    QVERIFY(!obList.GetDeviceFromList(1).pDevice);
    QVERIFY(!obList.GetDeviceFromList(-1).pDevice);
}

void TstControllerDevList::firstCallerWins()
{
    CCtrlDevManager obList;
    int nUserData = 0;
    // The function and the user data are kept independently, first one each.
    obList.SetViewDisconnectCallback(&firstFn, nullptr);
    // The function slot is taken, but the null user data before left that slot open, so &nUserData
    // fills it. The third call finds both taken and changes nothing.
    obList.SetViewDisconnectCallback(&secondFn, &nUserData);
    obList.SetViewDisconnectCallback(&secondFn, &obList);
    obList.AddDeviceToList(handle(3), core(3));
    g_nFirstCalls = 0;
    // Calls the kept function once with the kept user data and also takes the device off the list.
    obList.OnDeviceRemoved(handle(3));
    QCOMPARE(g_nFirstCalls, 1);
    QCOMPARE(g_pUserData, static_cast<void*>(&nUserData));
    QCOMPARE(obList.GetDeviceCount(), 0);
}

void TstControllerDevList::concurrentChangesAndReads()
{
    CCtrlDevManager obList;
    // Each add is followed by its removal, so the list switches between empty and one pair, with n
    // going round 0 to 3.
    QThread* pWriter = QThread::create([&obList] {
        for (int i = 0; i < 20000; ++i) {
            obList.AddDeviceToList(handle(i % 4), core(i % 4));
            obList.RemoveDeviceFromList(handle(i % 4));
        }
    });
    pWriter->start();
    while (!pWriter->isFinished()) {
        const DEVICE_IDENTITY stFirst = obList.GetDeviceFromList(0);
        // A pair is always read whole: a device with its own interface.
        if (stFirst.pDevice) {
            // Both offsets must be the same n: handle(2) with core(2) gives 2 and 2, while a mixed
            // pair such as handle(2) with core(3) gives 2 and 3.
            QCOMPARE(reinterpret_cast<char*>(stFirst.pScrubCore) - reinterpret_cast<char*>(core(0)),
                reinterpret_cast<char*>(stFirst.pDevice) - reinterpret_cast<char*>(handle(0)));
        }
    }
    pWriter->wait();
    delete pWriter;
    // 20000 adds and 20000 removals cancel out; a lost change would leave an entry behind.
    QCOMPARE(obList.GetDeviceCount(), 0);
}

QTEST_GUILESS_MAIN(TstControllerDevList)
#include "tst_controller_devlist.moc"
