#include "DataTestSupport.h"

#include "RawImage.h"
#include "data/SqliteDb.h"

#include <QDirIterator>
#include <QSet>
#include <QtTest>

using namespace kztest;

namespace {

// True when no file below folder but the one named holds the text.
bool onlyIn(const QString& folder, const QString& file, const QByteArray& text)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != file && readFile(path).contains(text))
            return false;
    }
    return true;
}

// True when a file name below folder holds the text (an erased attachment's
// name stays in the file system's folder blocks, out of the library's reach).
bool inFileName(const QString& folder, const QByteArray& text)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFile::encodeName(it.next()).contains(text))
            return true;
    }
    return false;
}

// Texts of the rows the query answers, long enough to be told apart and held
// by no other file of the device (a kept record elsewhere may share them).
QList<QByteArray> texts(const QString& device, const QString& database, const char* query)
{
    QList<QByteArray> out;
    const QString file = device + "/data/" + database;
    kz::SqliteDb db;
    if (!db.open(file.toStdString(), true))
        return out;
    auto st = db.prepare(query);
    while (st.step()) {
        const QByteArray text = QByteArray::fromStdString(st.text(0));
        if (text.size() >= 10 && onlyIn(device, file, text) && !inFileName(device, text))
            out << text;
    }
    return out;
}

} // namespace

// The erase road on a file system of its own: after selected records and the
// deleted ones are erased and the backup restored, no erased text is left
// anywhere in the raw image, not even in blocks the file system marks free.
// WeChat is erased as the window posts it, one task per account in turn, so
// the first account's erase shortens the database that still holds the
// second account's deleted messages.
class TestRawDisk : public QObject {
    Q_OBJECT

    RawImage m_image;

private slots:
    void initTestCase()
    {
        // home, devices root and temporary files all on the image
        const QString why = devicesOnImage(m_image, 160ll << 20);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        if (!m_image.IsMounted())
            QSKIP(qPrintable(m_image.Unavailable()));
    }

    void noErasedTextInTheRawImage()
    {
        Connection device = createDevice("raw-1", { "--preset", "small", "--wechat-messages=400" });
        QVERIFY(device.core);
        const QString folder = QString::fromStdString(Environment::get().device("raw-1").folder());
        // What goes: the deleted rows of five kinds and every message of one
        // conversation; texts that an existing row also holds stay legitimately.
        QList<QByteArray> gone;
        gone << texts(folder, "sms.db",
            "SELECT text FROM message WHERE deleted=1 AND text NOT IN"
            " (SELECT text FROM message WHERE deleted=0)");
        gone << texts(folder, "calllog.db",
            "SELECT number FROM call WHERE deleted=1 AND number NOT IN"
            " (SELECT number FROM call WHERE deleted=0)");
        gone << texts(folder, "notes.db",
            "SELECT title FROM note WHERE deleted=1 AND title NOT IN"
            " (SELECT title FROM note WHERE deleted=0)");
        gone << texts(folder, "safari.db",
            "SELECT url FROM history WHERE deleted=1 AND url NOT IN"
            " (SELECT url FROM history WHERE deleted=0)");
        gone << texts(folder, "whatsapp.db",
            "SELECT text FROM message WHERE deleted=1 AND text NOT IN"
            " (SELECT text FROM message WHERE deleted=0)");
        const QList<QByteArray> wechat = texts(folder, "wechat.db",
            "SELECT text FROM message WHERE deleted=1 AND text NOT IN"
            " (SELECT text FROM message WHERE deleted=0)");
        QVERIFY(!wechat.isEmpty());
        gone << wechat;

        QVERIFY(backUp(device.core));
        // the backup is on the disk before the erases begin, as it is after
        // the minutes of a scan in the window
        m_image.Sync();
        IPrivacyDataManager* d = privacy(device.core);
        ISmsManager* sms = get(d, &IPrivacyDataManager::GetSmsManager);
        runOnWorker(sms->LoadSmsData());
        QVERIFY(sms->GetCount() > 1);
        ISmsThread* first = sms->GetItem(0);
        QSet<QByteArray> others;
        for (int c = 1; c < sms->GetCount(); ++c) {
            for (int i = 0; i < sms->GetItem(c)->GetCount(); ++i) {
                if (!sms->GetItem(c)->GetItem(i)->IsDeleted())
                    others << QByteArray::fromStdString(sms->GetItem(c)->GetItem(i)->GetText());
            }
        }
        for (int i = 0; i < first->GetCount(); ++i) {
            const QByteArray text = QByteArray::fromStdString(first->GetItem(i)->GetText());
            if (text.size() >= 10 && !others.contains(text)
                && onlyIn(folder, folder + "/data/sms.db", text))
                gone << text;
        }
        QVERIFY(gone.size() >= 10);
        for (const QByteArray& text : gone)
            QVERIFY2(folderContains(m_image.MountPoint(), text), text.constData());
        RecordingCallback cb;
        for (ITask* task :
            { sms->CreateEraseSelectedTask({ first }, &cb), sms->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetCallLogManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetNoteManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetSafariHistoryManager)->CreateEraseDeletedTask(&cb),
                get(d, &IPrivacyDataManager::GetWhatsAppManager)->CreateEraseDeletedTask(&cb) })
            runOnWorker(task);
        auto* accounts = get(d, &IPrivacyDataManager::GetWechatAccoutManager);
        runOnWorker(accounts->LoadWechatAccountData());
        QCOMPARE(accounts->GetCount(), 2);
        for (int i = 0; i < accounts->GetCount(); ++i) {
            IWechatAccount* account = accounts->GetItem(i);
            runOnWorker(account->LoadWechatSessionData());
            runOnWorker(account->CreateEraseDeletedTask(&cb));
        }
        QCOMPARE(cb.types(), std::vector<int>(8, CBT_SUCCESS));
        RecordingCallback restore;
        runOnWorker(get(device.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &restore));
        QCOMPARE(restore.types().back(), int(CBT_RESTORE_DONE));
        Connection back = device;
        QVERIFY(Environment::get().connections().waitForArrival("raw-1", 30000, &back));

        // No live file holds them, and no block of the image either.
        for (const QByteArray& text : gone)
            QVERIFY2(!folderContains(m_image.MountPoint(), text), text.constData());
        const QString held = m_image.Holding(gone);
        QVERIFY2(held.isEmpty(), qPrintable(held));
    }
};

QTEST_GUILESS_MAIN(TestRawDisk)
#include "tst_rawdisk.moc"
