/*
 * Checks what the data loads hand out: counts against a summary of the device, order against SQL
 * run on the databases themselves, and also flags, local files, previews, progress and errors. One
 * generated and backed-up device serves several tests; those that rewrite or break a database
 * create their own, so the shared one keeps its totals. A test fetches a manager from the
 * connection, runs the load on a worker thread and then reads the items. Loading a kind again
 * replaces its objects, so pointers from an earlier load must not be kept across it.
 */
#include "DataTestSupport.h"

#include "data/SqliteDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <QtTest>

#include <set>

using namespace kztest;

namespace {

const std::string kOfc = "\xEF\xBF\xBC";

// Runs a load that takes no callback on a worker thread. Nothing is returned or checked here, so a
// failed load shows up only in what the manager holds afterwards, as in liveDeviceAndFailedLoad,
// where the count drops to 0.
template <class M> void load(M* manager, ITask* (M::*call)())
{
    runOnWorker((manager->*call)());
}

// The loads of some kinds take a callback. A pointer to a member carries no default argument, so
// null has to be passed explicitly, and the load then runs without progress reports.
template <class M> void loadWith(M* manager, ITask* (M::*call)(CCallBack*))
{
    runOnWorker((manager->*call)(nullptr));
}

// Adds up the sizes of the threads, so chats of 3 and 4 messages give 7. Works on anything that is
// a list of threads, a manager as well as a single WeChat account, once the threads are loaded.
template <class Thread> int messageCount(IItemList<Thread>* list)
{
    int n = 0;
    for (int i = 0; i < list->GetCount(); ++i)
        n += list->GetItem(i)->GetCount();
    return n;
}

// The avatar addresses of every WeChat chat and the emoji addresses of the
// emoji messages of a device.
struct WechatAddresses {
    std::vector<std::string> heads;
    std::vector<std::string> emojis;
};

WechatAddresses wechatAddresses(IPhoneScrubCore* core)
{
    WechatAddresses found;
    auto wechat = get(privacy(core), &IPrivacyDataManager::GetWechatAccoutManager);
    // WeChat data comes in two steps: the first load brings the accounts, and each account then
    // loads its own chats. The chat loops below rely on the second step.
    loadWith(wechat, &IWechatAccountManager::LoadWechatAccountData);
    for (int a = 0; a < wechat->GetCount(); ++a) {
        IWechatAccount* account = wechat->GetItem(a);
        runOnWorker(account->LoadWechatSessionData(nullptr));
        for (int c = 0; c < account->GetCount(); ++c) {
            IWechatThread* t = account->GetItem(c);
            found.heads.push_back(t->strHeadImageUrl);
            for (int m = 0; m < t->GetCount(); ++m) {
                if (t->GetItem(m)->nMsgType == 47)
                    found.emojis.push_back(t->GetItem(m)->strEmojiUrl);
            }
        }
    }
    return found;
}

// An http address on host:port with a path of its own.
bool isAddressOn(const std::string& address, const QString& host, int port)
{
    // StrictMode makes malformed addresses invalid instead of repairing them. port() is -1 when
    // the address names none, so the port must be written out. The path needs more than its slash:
    // a bare / has length 1 and fails, /a passes.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && url.scheme() == "http" && url.host() == host && url.port() == port
        && url.path().size() > 1;
}

} // namespace

// Loads of every kind from a generated device's backup.
class TestLoads : public QObject {
    Q_OBJECT

    Connection m_device;
    QJsonObject m_shown;

    IPrivacyDataManager* data() { return privacy(m_device.core); }

private slots:
    void initTestCase()
    {
        m_device = createDevice("loads-demo", { "--preset", "small" });
        QVERIFY(m_device.core);
        QVERIFY(backUp(m_device.core));
        m_shown = show("loads-demo", true);
        // Guards against an empty summary, with which comparisons of 0 with 0 would pass and prove
        // nothing.
        QVERIFY(total(m_shown, "sms-messages") > 0);
    }

    void countsMatchTheBackup()
    {
        IPrivacyDataManager* d = data();
        auto sms = get(d, &IPrivacyDataManager::GetSmsManager);
        loadWith(sms, &ISmsManager::LoadSmsData);
        QCOMPARE(messageCount<ISmsThread>(sms), total(m_shown, "sms-messages"));
        QCOMPARE(int(sms->GetAttachmentList()->size()), total(m_shown, "sms-attachments"));

        auto contacts = get(d, &IPrivacyDataManager::GetContactManager);
        load(contacts, &IContactManager::LoadContactData);
        QCOMPARE(contacts->GetCount(), total(m_shown, "contacts"));
        auto calls = get(d, &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        QCOMPARE(calls->GetCount(), total(m_shown, "calllog"));
        auto notes = get(d, &IPrivacyDataManager::GetNoteManager);
        load(notes, &INoteManager::LoadNoteData);
        QCOMPARE(notes->GetCount(), total(m_shown, "notes"));
        QCOMPARE(int(notes->GetAttachmentList()->size()), total(m_shown, "note-attachments"));
        auto calendar = get(d, &IPrivacyDataManager::GetCalendarManager);
        load(calendar, &ICalendarManager::LoadCalendarData);
        QCOMPARE(calendar->GetCount(), total(m_shown, "calendar"));
        auto history = get(d, &IPrivacyDataManager::GetSafariHistoryManager);
        load(history, &ISafariHistoryManager::LoadSafariHistoryData);
        QCOMPARE(history->GetCount(), total(m_shown, "safari-history"));
        auto cookies = get(d, &IPrivacyDataManager::GetSafariCookieManager);
        load(cookies, &ISafariCookieManager::LoadSafariCookieData);
        QCOMPARE(cookies->GetCount(), total(m_shown, "cookies"));
        auto cache = get(d, &IPrivacyDataManager::GetSafariCacheManager);
        load(cache, &ISafariCacheManager::LoadSafariCacheData);
        QCOMPARE(cache->GetCount(), total(m_shown, "cache"));
        auto bookmarks = get(d, &IPrivacyDataManager::GetBookmarkManager);
        loadWith(bookmarks, &IBookmarkManager::LoadBookmarkData);
        QCOMPARE(bookmarks->GetCount(), total(m_shown, "bookmarks"));
        auto memos = get(d, &IPrivacyDataManager::GetVoiceMemoManager);
        load(memos, &IVoiceMemoManager::LoadVoiceMemoData);
        QCOMPARE(memos->GetCount(), total(m_shown, "voicememos"));
        auto photos = get(d, &IPrivacyDataManager::GetPhotoManager);
        load(photos, &IPhotoManager::LoadPhotoData);
        // The photo manager lists both kinds together, so 40 photos and 5 videos would have to
        // give 45 items.
        QCOMPARE(photos->GetCount(), total(m_shown, "photos") + total(m_shown, "videos"));

        auto whatsapp = get(d, &IPrivacyDataManager::GetWhatsAppManager);
        loadWith(whatsapp, &IWhatsAppManager::LoadWhatsAppData);
        QCOMPARE(messageCount<IWhatsAppSmsThread>(whatsapp), total(m_shown, "whatsapp"));
        QCOMPARE(
            int(whatsapp->GetAttachmentList()->size()), total(m_shown, "whatsapp-attachments"));
        auto viber = get(d, &IPrivacyDataManager::GetViberManager);
        loadWith(viber, &IViberManager::LoadViberData);
        QCOMPARE(messageCount<IViberSmsThread>(viber), total(m_shown, "viber"));
        auto line = get(d, &IPrivacyDataManager::GetLineManager);
        loadWith(line, &ILineManager::LoadLineData);
        QCOMPARE(messageCount<ILineSmsThread>(line), total(m_shown, "line"));
        auto kik = get(d, &IPrivacyDataManager::GetKikManager);
        loadWith(kik, &IKikManager::LoadKikData);
        QCOMPARE(messageCount<IKikSmsThread>(kik), total(m_shown, "kik"));
        QCOMPARE(int(kik->GetAttachmentList()->size()), total(m_shown, "kik-attachments"));

        auto wechat = get(d, &IPrivacyDataManager::GetWechatAccoutManager);
        loadWith(wechat, &IWechatAccountManager::LoadWechatAccountData);
        QVERIFY(wechat->GetCount() >= 2);
        int wechatMessages = 0;
        for (int a = 0; a < wechat->GetCount(); ++a) {
            IWechatAccount* account = wechat->GetItem(a);
            runOnWorker(account->LoadWechatSessionData(nullptr));
            wechatMessages += messageCount<IWechatThread>(account);
        }
        QCOMPARE(wechatMessages, total(m_shown, "wechat"));
    }

    // Newest first, flags exactly 0 or 1, times below 2^32, local files present.
    void ordersFlagsAndFiles()
    {
        auto calls = get(data(), &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        // Gathers the distinct values. The set must end as exactly 0 and 1: a 2 would add a third
        // element, and a list with no deleted call would lack the 1.
        std::set<int> flags;
        for (int i = 0; i < calls->GetCount(); ++i) {
            flags.insert(calls->GetItem(i)->nDeleted);
            if (i)
                QVERIFY(calls->GetItem(i - 1)->nDate >= calls->GetItem(i)->nDate);
        }
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(flags, (std::set<int> { 0, 1 }));

        auto photos = get(data(), &IPrivacyDataManager::GetPhotoManager);
        load(photos, &IPhotoManager::LoadPhotoData);
        bool video = false;
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* f = nullptr;
            QCOMPARE(photos->GetItem(&f, i), 0);
            // 1ll << 32 is 4294967296; the shift has to be done in 64 bits, as 1 << 32 does not
            // fit a 32-bit int.
            QVERIFY(f->tmDate > 0 && f->tmDate < (1ll << 32));
            QCOMPARE(f->nIndex, i);
            QVERIFY(f->bChecked);
            video = video || f->nType == 1;
            // Every item has a preview: a picture, or the item's own file.
            const QString thumb = QString::fromStdString(f->strThumbPath);
            QVERIFY(!thumb.isEmpty());
            // A preview path that ends with the item's own path is the item's own file, which for
            // a video is no picture, so decoding is skipped. Any other path must be a picture that
            // QImage can read.
            if (!thumb.endsWith(QString::fromStdString(f->strPath)))
                QVERIFY(!QImage(thumb).isNull());
            // For type 0 the file behind the preview path must have the item's full size, so a
            // smaller thumbnail in its place would fail here.
            if (f->nType == 0)
                QCOMPARE(QFileInfo(QString::fromStdString(f->strThumbPath)).size(), f->llSize);
        }
        QVERIFY(video);

        auto sms = get(data(), &IPrivacyDataManager::GetSmsManager);
        loadWith(sms, &ISmsManager::LoadSmsData);
        for (int c = 0; c < sms->GetCount(); ++c) {
            ISmsThread* t = sms->GetItem(c);
            for (int m = 1; m < t->GetCount(); ++m)
                QVERIFY(t->GetItem(m - 1)->GetDate() >= t->GetItem(m)->GetDate());
            // As each chat is newest first, its item 0 carries its latest time, and comparing the
            // items 0 of neighbours checks the order of the chats.
            if (c)
                QVERIFY(sms->GetItem(c - 1)->GetItem(0)->GetDate() >= t->GetItem(0)->GetDate());
        }
        for (SMSAttachment* a : *sms->GetAttachmentList()) {
            for (const CAttachmentPart& part : a->vecParts)
                QVERIFY(QFileInfo::exists(QString::fromStdString(part.strPath)));
        }

        auto whatsapp = get(data(), &IPrivacyDataManager::GetWhatsAppManager);
        loadWith(whatsapp, &IWhatsAppManager::LoadWhatsAppData);
        int real = 0;
        for (CWhatsAppAttachment* a : *whatsapp->GetAttachmentList()) {
            bool ok = false;
            // strTime is text, and it must be a plain unsigned number within 32 bits: an empty
            // text or one with letters in it leaves ok false.
            QString::fromStdString(a->strTime).toUInt(&ok);
            QVERIFY2(ok, a->strTime.c_str());
            if (a->nType && a->ullSize) {
                ++real;
                QCOMPARE(QFileInfo(QString::fromStdString(a->strPath)).size(), qint64(a->ullSize));
            }
        }
        QVERIFY(real > 0);

        auto viber = get(data(), &IPrivacyDataManager::GetViberManager);
        loadWith(viber, &IViberManager::LoadViberData);
        std::set<std::string> directions;
        for (int c = 0; c < viber->GetCount(); ++c) {
            for (int m = 0; m < viber->GetItem(c)->GetCount(); ++m)
                directions.insert(viber->GetItem(c)->GetItem(m)->strDirection);
        }
        QCOMPARE(directions, (std::set<std::string> { "received", "sent" }));
    }

    // The orders the loads hand out are those of the databases' ORDER BY,
    // whatever order the tables are stored in: tables whose ids are no row
    // ids, rows shuffled, many equal times, a message with two attachments
    // of one time, rows whose chat or message is gone.
    void ordersWhateverTheTableOrder()
    {
        // Uses a device of its own, because its databases are rewritten. No backup is made, so the
        // loads read the rewritten files in the device folder.
        Connection device = createDevice("loads-order",
            { "--preset", "small", "--sms-chats=6", "--sms-messages=400", "--calls=60",
                "--photos=40" });
        QVERIFY(device.core);
        const std::string data = Environment::get().device("loads-order").folder() + "/data/";
        const auto rewrite = [&data](const char* file, const std::string& sql) {
            kz::SqliteDb db;
            return db.open(data + file, false) && db.exec(sql);
        };
        // a table rebuilt with its ids as plain values, in random order
        const auto shuffled
            = [](const std::string& table, const std::string& columns, const std::string& coarse) {
                  // id is a plain INTEGER here, not a primary key, so it no longer stands for the
                  // row id, and the random insert order leaves the table's own order without
                  // meaning. A load that relied on either would hand out the wrong order. columns
                  // and coarse must name the same fields in the same order, since the values are
                  // matched by position.
                  return "CREATE TABLE t(id INTEGER, " + columns + "); INSERT INTO t SELECT id, "
                      + coarse + " FROM " + table + " ORDER BY random(); DROP TABLE " + table
                      + "; ALTER TABLE t RENAME TO " + table + ";";
              };
        // Integer division rounds down: 700123456 and 701999999 both become 350 * 2000000 =
        // 700000000. That makes many equal times, so that the id has to decide between them. The
        // attachment times are rounded before the rows with even ids are copied, so a copy has its
        // original's time and message. The two single rows are a message in a chat that does not
        // exist and an attachment of a message that does not exist.
        QVERIFY(rewrite("sms.db",
            shuffled("message", "chat_id, text, date, is_from_me, deleted",
                "chat_id, text, date / 2000000 * 2000000, is_from_me, deleted")
                + "INSERT INTO message VALUES(90001, 9999, 'no chat', 5, 0, 0);"
                  "UPDATE attachment SET time = time / 5000000 * 5000000;"
                  "INSERT INTO attachment(message_id, name, time, path, file_name)"
                  " SELECT message_id, name || ' again', time, path, file_name FROM attachment"
                  " WHERE id % 2 = 0;"
                  "INSERT INTO attachment(message_id, name, time) VALUES(90002, 'lost', 7);"));
        QVERIFY(rewrite("calllog.db",
            shuffled("call", "number, date, duration, type, deleted",
                "number, date / 5000000 * 5000000, duration, type, deleted")));
        QVERIFY(rewrite("photos.db",
            shuffled("asset", "path, name, kind, size, date, deleted, thumb_path",
                "path, name, kind, size, date / 5000000 * 5000000, deleted, thumb_path")));
        // what the database says, one text per record
        const auto texts = [&data](const char* file, const std::string& sql) {
            // Opens the database for each question. If that fails the list stays empty, which then
            // differs from what the load gave. Only column 0 is read, so a query that needs two
            // values joins them into one text.
            kz::SqliteDb db;
            std::vector<std::string> found;
            if (!db.open(data + file, true))
                return found;
            auto st = db.prepare(sql);
            while (st.step())
                found.push_back(st.text(0));
            return found;
        };
        const auto quoted = [](const std::string& text) {
            // Doubles the quotes inside a text so that it stays one SQL literal: it's becomes
            // 'it''s'.
            return "'" + QString::fromStdString(text).replace("'", "''").toStdString() + "'";
        };

        auto sms = get(privacy(device.core), &IPrivacyDataManager::GetSmsManager);
        loadWith(sms, &ISmsManager::LoadSmsData);
        std::vector<std::string> names;
        for (SMSAttachment* a : *sms->GetAttachmentList())
            names.push_back(a->strName);
        // The flat list also holds the attachment named lost, whose message does not exist, since
        // this query reads the table without a join.
        QCOMPARE(names, texts("sms.db", "SELECT name FROM attachment ORDER BY time DESC, id DESC"));
        // chats by their newest message, each newest first (texts are
        // unique), with each message's attachments in the list's order
        std::vector<std::string> newest;
        int checked = 0;
        for (int c = 0; c < sms->GetCount(); ++c) {
            ISmsThread* t = sms->GetItem(c);
            newest.push_back(std::to_string(t->GetItem(0)->GetDate()));
            std::vector<std::string> shown;
            for (int m = 0; m < t->GetCount(); ++m) {
                ISmsMessage* message = t->GetItem(m);
                shown.push_back(message->GetText());
                std::vector<std::string> own;
                for (SMSAttachment* a : message->vecAttachments)
                    own.push_back(a->strName);
                // The message is found again through its text, and attachments of equal time must
                // come with the higher id first.
                QCOMPARE(own,
                    texts("sms.db",
                        "SELECT a.name FROM attachment a JOIN message m ON m.id=a.message_id"
                        " WHERE m.text="
                            + quoted(message->GetText()) + " ORDER BY a.time DESC, a.id DESC"));
                checked += int(own.size());
            }
            QCOMPARE(shown,
                texts("sms.db",
                    "SELECT text FROM message WHERE chat_id=(SELECT chat_id FROM message"
                    " WHERE text="
                        + quoted(shown.front()) + ") ORDER BY date DESC, id DESC"));
        }
        QVERIFY(checked > 0);
        // Compares the times of the chats and not their names: rounded dates can make two chats
        // equal, and either order of those two is then accepted. The join leaves out the message
        // whose chat does not exist.
        QCOMPARE(newest,
            texts("sms.db",
                "SELECT max(m.date) AS newest FROM chat c JOIN message m ON m.chat_id=c.id"
                " GROUP BY c.id ORDER BY newest DESC"));

        auto calls = get(privacy(device.core), &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        std::vector<std::string> shownCalls;
        for (int i = 0; i < calls->GetCount(); ++i)
            shownCalls.push_back(
                calls->GetItem(i)->strNumber + " " + std::to_string(calls->GetItem(i)->nDate));
        // Number and time are joined into one text, such as 123 700000000, so both must match at
        // every position. Calls of the same time are ordered by falling id.
        QCOMPARE(shownCalls,
            texts("calllog.db",
                "SELECT number || ' ' || date FROM call ORDER BY date DESC, id DESC"));

        auto photos = get(privacy(device.core), &IPrivacyDataManager::GetPhotoManager);
        load(photos, &IPhotoManager::LoadPhotoData);
        std::vector<std::string> shownPhotos;
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* f = nullptr;
            photos->GetItem(&f, i);
            shownPhotos.push_back(f->strName);
        }
        QCOMPARE(
            shownPhotos, texts("photos.db", "SELECT name FROM asset ORDER BY date DESC, id DESC"));
    }

    // The records the views must cope with are all there.
    void edgeRecords()
    {
        auto sms = get(data(), &IPrivacyDataManager::GetSmsManager);
        loadWith(sms, &ISmsManager::LoadSmsData);
        // Each flag is switched on by the first record of its sort and stays on, so the checks ask
        // for at least one such record and say nothing about how many.
        bool onlyMarker = false, emptyAddress = false, group = false;
        for (int c = 0; c < sms->GetCount(); ++c) {
            ISmsThread* t = sms->GetItem(c);
            emptyAddress = emptyAddress || t->GetAddress().empty();
            group = group || t->GetAddress().find(',') != std::string::npos;
            for (int m = 0; m < t->GetCount(); ++m)
                onlyMarker = onlyMarker || t->GetItem(m)->GetText() == kOfc;
        }
        QVERIFY(onlyMarker && emptyAddress && group);
        bool noParts = false;
        for (SMSAttachment* a : *sms->GetAttachmentList())
            noParts = noParts || a->vecParts.empty();
        QVERIFY(noParts);

        auto notes = get(data(), &IPrivacyDataManager::GetNoteManager);
        load(notes, &INoteManager::LoadNoteData);
        bool untitled = false, missingPicture = false;
        for (int i = 0; i < notes->GetCount(); ++i) {
            CMemo* m = notes->GetItem(i);
            untitled = untitled || (m->strTitle.empty() && !m->strText.empty());
            size_t markers = 0;
            // Counts the markers in the text. The search goes on one byte later, which cannot hit
            // the same marker again, since its first byte does not recur in the other two.
            for (size_t p = m->strText.find(kOfc); p != std::string::npos;
                 p = m->strText.find(kOfc, p + 1))
                ++markers;
            // A note with 2 markers and 1 attachment has a marker whose picture is gone.
            missingPicture = missingPicture || markers > m->vecAttachments.size();
        }
        QVERIFY(untitled && missingPicture);

        auto line = get(data(), &IPrivacyDataManager::GetLineManager);
        loadWith(line, &ILineManager::LoadLineData);
        bool emptyText = false;
        std::set<int> lineTypes;
        for (int c = 0; c < line->GetCount(); ++c) {
            for (int m = 0; m < line->GetItem(c)->GetCount(); ++m) {
                CLineSms* s = line->GetItem(c)->GetItem(m);
                lineTypes.insert(s->nType);
                emptyText = emptyText || (s->nType == 0 && s->strText.empty());
            }
        }
        QVERIFY(emptyText);
        QVERIFY(lineTypes.count(0) && lineTypes.count(1));

        auto wechat = get(data(), &IPrivacyDataManager::GetWechatAccoutManager);
        loadWith(wechat, &IWechatAccountManager::LoadWechatAccountData);
        std::set<int> types;
        std::set<std::string> users;
        for (int a = 0; a < wechat->GetCount(); ++a) {
            IWechatAccount* account = wechat->GetItem(a);
            runOnWorker(account->LoadWechatSessionData(nullptr));
            for (int c = 0; c < account->GetCount(); ++c) {
                IWechatThread* t = account->GetItem(c);
                // The account's index is put in front, so the same user may appear in two
                // accounts, as 0u and 1u, but not twice in one. insert().second is false for a
                // repeat.
                QVERIFY(users.insert(std::to_string(a) + t->strUserName).second);
                for (int m = 0; m < t->GetCount(); ++m) {
                    IWechat* w = t->GetItem(m);
                    types.insert(w->nMsgType);
                    QCOMPARE(w->nSelected, 1);
                    QVERIFY(w->nDeleted == 0 || w->nDeleted == 1);
                    if (w->nMsgType == 43 || w->nMsgType == 62)
                        QVERIFY(QFileInfo::exists(QString::fromStdString(w->strThumbPath)));
                    if (w->nMsgType == 60049)
                        QVERIFY(!w->strTransferNote.empty());
                }
            }
        }
        // Every listed type must occur at least once over all accounts; the message names the one
        // that is missing. Further types do not fail the test.
        for (int type : { 1, 3, 34, 42, 43, 47, 48, 49, 50, 62, 40049, 40150, 40350, 50049, 50150,
                 50350, 60049, 70049, 90049, 100049 })
            QVERIFY2(types.count(type), qPrintable(QString::number(type)));

        auto calendar = get(data(), &IPrivacyDataManager::GetCalendarManager);
        load(calendar, &ICalendarManager::LoadCalendarData);
        bool noEnd = false;
        // The end time is unsigned, so it is read as signed here: 0 and values from 2^63 up, which
        // turn negative, both count as no end.
        for (int i = 0; i < calendar->GetCount(); ++i)
            noEnd = noEnd || (long long)calendar->GetItem(i)->ullEndTime <= 0;
        QVERIFY(noEnd);

        auto contacts = get(data(), &IPrivacyDataManager::GetContactManager);
        load(contacts, &IContactManager::LoadContactData);
        bool formatted = false;
        for (int i = 0; i < contacts->GetCount(); ++i) {
            for (const CContactPhone& p : contacts->GetItem(i)->vecPhones)
                formatted = formatted || p.strNumber.find_first_of(" -") != std::string::npos;
        }
        QVERIFY(formatted);

        auto cache = get(data(), &IPrivacyDataManager::GetSafariCacheManager);
        load(cache, &ISafariCacheManager::LoadSafariCacheData);
        // The text is searched as wide characters, so the entry must have been decoded properly on
        // the way; raw bytes copied one by one into a wstring would not match.
        bool wide = false;
        for (int i = 0; i < cache->GetCount(); ++i) {
            for (const CCacheEntry& e : cache->GetItem(i)->vecEntries)
                wide = wide || e.strText.find(L"例え") != std::wstring::npos;
        }
        QVERIFY(wide);
    }

    // Chats carry an avatar address and emoji messages an emoji address, on
    // the generator's host: a port where nothing listens unless one is set.
    void webAddresses_data()
    {
        QTest::addColumn<QString>("hostSetting");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("default") << QString() << "127.0.0.1" << 9;
        QTest::newRow("set") << "localhost:8123"
                             << "localhost" << 8123;
    }
    void webAddresses()
    {
        QFETCH(QString, hostSetting);
        QFETCH(QString, host);
        QFETCH(int, port);
        Connection device = m_device;
        if (!hostSetting.isEmpty()) {
            // The setting is needed only while the device is generated. It is taken back at once,
            // before any check can leave the function, so devices created later get the default.
            // The addresses are loaded after that and must still carry the host, so it has to be
            // stored in the device's data.
            qputenv("KZDRIVER_URL_HOST", hostSetting.toUtf8());
            device = createDevice("loads-hosted", { "--preset", "small", "--seed", "3" });
            qunsetenv("KZDRIVER_URL_HOST");
            QVERIFY(device.core);
        }
        const WechatAddresses found = wechatAddresses(device.core);
        QVERIFY(!found.heads.empty() && !found.emojis.empty());
        for (const auto* list : { &found.heads, &found.emojis }) {
            for (const std::string& address : *list)
                QVERIFY2(isAddressOn(address, host, port), address.c_str());
            QCOMPARE(std::set<std::string>(list->begin(), list->end()).size(), list->size());
        }
    }

    // Every note picture has a fallback path naming a picture file.
    void noteAttachmentPaths()
    {
        auto notes = get(data(), &IPrivacyDataManager::GetNoteManager);
        load(notes, &INoteManager::LoadNoteData);
        QVERIFY(!notes->GetAttachmentList()->empty());
        for (NoteAttachment* a : *notes->GetAttachmentList()) {
            QVERIFY(!QImage(QString::fromStdString(a->strPath)).isNull());
            QVERIFY(!QImage(QString::fromStdString(a->strAltPath)).isNull());
        }
    }

    // A thumbnail is handed out only when its file is there when the item is
    // first asked for: gone, a link (even to the preview's own bytes: a link
    // may lead out of the device) or a folder in its place leave the item's
    // own file as its preview.
    void previewsThatExist_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("handedOut");
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("dangling link") << "dangling" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to the file") << "link" << false;
    }
    void previewsThatExist()
    {
        QFETCH(QString, replacement);
        QFETCH(bool, handedOut);
        auto photos = get(data(), &IPrivacyDataManager::GetPhotoManager);
        load(photos, &IPhotoManager::LoadPhotoData);
        // Looks for a video whose preview is a picture of its own. One whose preview is the .MOV
        // itself would not do, because the next steps move the preview file away and would take
        // the video with it.
        CScanFileInfo* victim = nullptr;
        for (int i = 0; i < photos->GetCount() && !victim; ++i) {
            CScanFileInfo* f = nullptr;
            photos->GetItem(&f, i);
            if (f->nType == 1 && !QString::fromStdString(f->strThumbPath).endsWith(".MOV"))
                victim = f;
        }
        QVERIFY(victim);
        // Copied out, since the load below replaces the objects and victim must not be used after
        // it.
        const std::string name = victim->strName;
        const QString preview = QString::fromStdString(victim->strThumbPath);
        const QString moved = preview + ".moved";
        // Moved and not deleted, so that the link row has a target and the file can go back at the
        // end. The row named missing needs no more than this.
        QVERIFY(QFile::rename(preview, moved));
        if (replacement == "dangling")
            QVERIFY(QFile::link(preview + ".nothing", preview));
        else if (replacement == "folder")
            QVERIFY(QDir().mkdir(preview));
        else if (replacement == "link")
            QVERIFY(QFile::link(moved, preview));

        // Loaded again so the items are new and the first request for each happens with the
        // replacement in place.
        load(photos, &IPhotoManager::LoadPhotoData);
        int others = 0;
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* f = nullptr;
            photos->GetItem(&f, i);
            const QString thumb = QString::fromStdString(f->strThumbPath);
            if (f->strName != name)
                others += thumb.isEmpty() ? 0 : 1;
            else if (handedOut)
                QCOMPARE(thumb, preview);
            else
                QVERIFY2(thumb.endsWith(QString::fromStdString(f->strPath)), qPrintable(thumb));
        }
        QCOMPARE(others, photos->GetCount() - 1); // every other item keeps its preview
        // Once asked for, an item keeps what it was given.
        QFile::remove(preview);
        // remove() takes away a link itself, not its target, and leaves a folder alone; rmdir()
        // takes the folder. At least one of the two fails in every row, so their results are
        // ignored. The name has to be free, as QFile::rename() does not overwrite.
        QDir().rmdir(preview);
        QVERIFY(QFile::rename(moved, preview));
        for (int i = 0; i < photos->GetCount(); ++i) {
            CScanFileInfo* f = nullptr;
            photos->GetItem(&f, i);
            if (f->strName == name && !handedOut)
                QVERIFY(QString::fromStdString(f->strThumbPath)
                            .endsWith(QString::fromStdString(f->strPath)));
        }
    }

    // A load reports its start and end to a progress callback on the
    // loading thread; -1 to the start loads nothing.
    void loadProgress_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("go on") << 0;
        QTest::newRow("cancel") << -1;
    }
    void loadProgress()
    {
        QFETCH(int, answer);
        auto sms = get(data(), &IPrivacyDataManager::GetSmsManager);
        RecordingCallback progress;
        // The answer goes back to the load from each report: 0 lets it run, -1 stops it.
        progress.answer = [answer](const Note&, int) { return answer; };
        const std::thread::id worker = runOnWorker(sms->LoadSmsData(&progress));
        const std::vector<Note> notes = progress.notes();
        // A full load gives two reports, 0 of 1 and 1 of 1; a cancelled one ends after the first.
        QCOMPARE(int(notes.size()), answer == 0 ? 2 : 1);
        for (size_t i = 0; i < notes.size(); ++i) {
            QCOMPARE(notes[i].type, int(CBT_PROGRESS));
            QCOMPARE(notes[i].p1, (unsigned long long)i);
            QCOMPARE(notes[i].p2, 1ull);
            QVERIFY(notes[i].thread == worker);
            QVERIFY(!notes[i].data);
        }
        // A cancelled load leaves no messages. The plain load after it must bring them all back,
        // so a cancel has no lasting effect.
        QCOMPARE(messageCount<ISmsThread>(sms), answer == 0 ? total(m_shown, "sms-messages") : 0);
        loadWith(sms, &ISmsManager::LoadSmsData);
        QCOMPARE(messageCount<ISmsThread>(sms), total(m_shown, "sms-messages"));
    }

    // A load hands out the same objects until the next load of the kind.
    void itemsStayUntilTheNextLoad()
    {
        auto calls = get(data(), &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        CCalllog* first = calls->GetItem(0);
        const std::string number = first->strNumber;
        auto notes = get(data(), &IPrivacyDataManager::GetNoteManager);
        load(notes, &INoteManager::LoadNoteData); // another kind
        QCOMPARE(calls->GetItem(0), first);
        QCOMPARE(first->strNumber, number);
        // One step outside either end gives null, so for 5 calls the indexes -1 and 5 are out and
        // 4 is the last.
        QVERIFY(!calls->GetItem(-1) && !calls->GetItem(calls->GetCount()));
    }

    // Without a backup the live device is read; a failing load leaves the kind empty.
    // A database that cannot be read is an error, not an empty kind: its
    // load fails with 1022 (Run's result and CBT_FAILED), its erase fails,
    // vdevice show names it and exits 3; a missing database is still empty.
    void brokenDatabase_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link") << "link";
        QTest::newRow("missing") << "missing";
    }
    void brokenDatabase()
    {
        QFETCH(QString, breakage);
        const std::string udid = "loads-broken-" + breakage.toStdString();
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        QVERIFY(backUp(device.core));
        // The copy in the backup is broken and the device's own database is left whole. The load
        // reads the backup once there is one, so even the missing row gives 0 items and does not
        // fall back to the device.
        const QString db
            = QString::fromStdString(Environment::get().backupDir(udid)) + "/data/sms.db";
        const QByteArray bytes = readFile(db);
        QVERIFY(QFile::remove(db));
        // The replacements are half of the database, text of the same length without an SQLite
        // header, a folder, and a link to the device's intact database, which counts as broken
        // although its target could be read.
        if (breakage == "truncated")
            writeFile(db, bytes.left(bytes.size() / 2));
        else if (breakage == "garbage")
            writeFile(db, QByteArray(bytes.size(), 'x'));
        else if (breakage == "folder")
            QVERIFY(QDir().mkpath(db));
        else if (breakage == "link")
            QVERIFY(QFile::link(
                QString::fromStdString(Environment::get().device(udid).folder()) + "/data/sms.db",
                db));
        const bool broken = breakage != "missing";

        auto sms = get(privacy(device.core), &IPrivacyDataManager::GetSmsManager);
        RecordingCallback progress;
        ITask* task = sms->LoadSmsData(&progress);
        // -2 is none of the values expected below, so a Run() that did not happen would be
        // noticed. The thread is made by hand since Run()'s result is wanted, while runOnWorker
        // gives back the thread's id. join() comes before the result is read.
        int result = -2;
        std::thread worker([&] { result = task->Run(); });
        worker.join();
        QCOMPARE(result, broken ? int(KZE_INTERNAL) : 0);
        QCOMPARE(progress.types().back(), broken ? int(CBT_FAILED) : int(CBT_PROGRESS));
        if (broken)
            QCOMPARE(progress.notes().back().code(), int(KZE_INTERNAL));
        QCOMPARE(sms->GetCount(), 0);
        // the other kinds load as before
        auto calls = get(privacy(device.core), &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        QVERIFY(calls->GetCount() > 0);

        RecordingCallback erase;
        runOnWorker(sms->CreateEraseDeletedTask(&erase));
        QCOMPARE(erase.types(), std::vector<int> { broken ? CBT_FAILED : CBT_SUCCESS });

        QByteArray out;
        // show still lists the kinds it can read, so calllog is in the output in every row; exit
        // code 3 comes along with the line that names the unreadable file.
        QCOMPARE(
            runVdevice({ "show", QString::fromStdString(udid), "--backup" }, &out), broken ? 3 : 0);
        QCOMPARE(out.contains("unreadable (data/sms.db"), broken);
        QVERIFY(out.contains("calllog"));
    }

    void liveDeviceAndFailedLoad()
    {
        Connection live = createDevice("loads-live", { "--seed", "7" });
        QVERIFY(live.core);
        const QJsonObject shown = show("loads-live", false);
        auto calls = get(privacy(live.core), &IPrivacyDataManager::GetCallLogManager);
        load(calls, &ICallLogManager::LoadCallLogData);
        QCOMPARE(calls->GetCount(), total(shown, "calllog"));

        QCOMPARE(runVdevice({ "fault", "loads-live", "load:calllog", "fail" }), 0);
        load(calls, &ICallLogManager::LoadCallLogData);
        // load checks no result, so the failure is visible as an empty list: the calls from the
        // load before it are gone and not left standing.
        QCOMPARE(calls->GetCount(), 0);
        load(calls, &ICallLogManager::LoadCallLogData); // the fault fired once
        QCOMPARE(calls->GetCount(), total(shown, "calllog"));
    }
};

QTEST_GUILESS_MAIN(TestLoads)
#include "tst_loads.moc"
