/*
 * Drives each erase against a simulated device's backup and checks what is left on the disk. A
 * builder picked by the row's name loads one manager, records in a Plan what must go, stay and
 * drop, and makes the task; erase() then runs it and compares bytes, files and counts from before
 * and after. The plans share one device and one callback, so rows work on what earlier rows left
 * and notifications pile up. Qt Test runs the slots in the order they are declared, and the order
 * matters: the device is compared before the restore changes it, and the last slot replaces the
 * shared device.
 */
#include "DataTestSupport.h"

#include "data/SqliteDb.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <thread>

using namespace kztest;

namespace {

const QByteArray kOfc = "\xEF\xBF\xBC";
// An expected drop is a count and so never negative, which leaves -1 free as a marker. The kind
// still has to be listed in the plan's drop, because a kind that is absent there must stay exactly
// equal.
const int kAnyChange = -1;

// One erase: the task, the texts and files that must be gone afterwards and
// the expected drop of the record counts per kind (kAnyChange: not checked).
struct Plan {
    // Stays null when a builder leaves the choice of the task to its caller, as chats() does for
    // the deleted rows; erase() rejects a plan that is still without one.
    ITask* task = nullptr;
    // Each of these must be found in the backup before the erase as well as be missing after it,
    // so a text that was never stored fails the test instead of passing it.
    QList<QByteArray> gone;
    QList<QByteArray> kept; // texts that must stay
    QStringList files;
    // Keyed by the kind names that show() reports. A kind not listed here must come out of the
    // erase with an identical value, so a builder has to name each kind its erase touches, side
    // effects such as attachments included.
    QMap<QString, int> drop;
};

QByteArray bytes(const std::string& s)
{
    return QByteArray::fromStdString(s);
}

// A text long enough to be told apart from others by a byte scan.
bool distinct(const std::string& text)
{
    // The length is taken in UTF-8 bytes on a copy without kOfc and outer blanks: "Tomorrow" has 8
    // bytes and is refused, "Tomorrow!" has 9 and passes. The text itself is later searched for
    // unstripped.
    QByteArray b = bytes(text);
    b.replace(kOfc, "");
    return b.trimmed().size() > 8;
}

void addText(Plan& plan, const std::string& text)
{
    // A short text could also occur in a record that stays, and the search after the erase would
    // then find it. Such a text is left out of the byte scan, but its record still counts in the
    // plan's drop.
    if (distinct(text))
        plan.gone << bytes(text);
}

// The texts of the deleted messages of an sms.db that no kept message shares.
QList<QByteArray> deletedTexts(const QString& database)
{
    QList<QByteArray> out;
    kz::SqliteDb db;
    // A database that does not open gives an empty list, the same as one without deleted texts;
    // copyKeepers() refuses an empty list, so neither case passes unnoticed.
    if (!db.open(database.toStdString(), true))
        return out;
    // A text that a kept message shares stays in the file after a correct erase, so looking for it
    // would report a failure that is none.
    auto st = db.prepare("SELECT text FROM message WHERE deleted<>0"
                         " AND text NOT IN (SELECT text FROM message WHERE deleted=0)");
    while (st.step()) {
        if (distinct(st.text(0)))
            out << bytes(st.text(0));
    }
    return out;
}

// Matches a log line that names every one of the words.
QRegularExpression namingAll(const QStringList& words)
{
    // Each word becomes a lookahead anchored at the start, so the words may come in any order: "a"
    // and "b" give ^(?=.*a)(?=.*b). Escaping keeps the dots of a path such as sms.db literal.
    QString pattern = "^";
    for (const QString& word : words)
        pattern += "(?=.*" + QRegularExpression::escape(word) + ")";
    return QRegularExpression(pattern);
}

void addFile(Plan& plan, const std::string& path)
{
    // An item without a file has an empty path. Listing it would fail the check made before the
    // erase that each file of the plan exists.
    if (!path.empty())
        plan.files << QString::fromStdString(path);
}

// Names of the files created in the watched folders, since the watch began.
class CreationWatch {
public:
    // Non-blocking, so that the read loop in created() ends once the queue is empty instead of
    // waiting for the next event. If the descriptor cannot be made, m_fd is negative and watch()
    // returns false.
    CreationWatch()
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
    }
    ~CreationWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool watch(const QString& folder)
    {
        // A file renamed into the folder counts as created too, which catches one written
        // elsewhere and then moved in. The watch covers this one folder and not those below it; a
        // path that is no folder is refused.
        const int wd = inotify_add_watch(
            m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        if (wd < 0)
            return false;
        // An event carries the watch descriptor and a bare file name, so the folder is kept here
        // to build the full path in created().
        m_folders[wd] = folder;
        return true;
    }
    // The folder and each folder below it.
    bool watchTree(const QString& root)
    {
        // The iterator yields the folders below the root but not the root itself, hence the
        // separate first call. Folders made later are not watched, though their own creation is
        // reported by the parent's watch. One failure makes the result false, yet the remaining
        // folders are still added.
        bool ok = watch(root);
        QDirIterator it(
            root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = watch(it.next()) && ok;
        return ok;
    }
    // Drains the queue into m_created and returns the whole list since the watch began, so a
    // second call repeats the earlier names along with new ones.
    QStringList created()
    {
        // One read can return several events back to back, and the buffer is read in place as
        // inotify_event, so it needs that type's alignment.
        alignas(inotify_event) char buffer[8192];
        ssize_t n = 0;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            // Events differ in length: a 16-byte header, then a name padded with zero bytes to
            // len. For "sms.db-journal", 14 characters and a terminator, len is 16 and the next
            // event starts 32 bytes further on.
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len)
                    m_created << m_folders.value(event->wd) + "/" + QFile::decodeName(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_created;
    }

private:
    int m_fd;
    QMap<int, QString> m_folders;
    QStringList m_created;
};

// The signature of the load method selects between this overload and the next, which passes a null
// callback to loads that take one. The builders read items straight from the returned manager, so
// the load has to be run here first.
template <class M> M* loaded(M* m, ITask* (M::*call)())
{
    runOnWorker((m->*call)());
    return m;
}

template <class M> M* loaded(M* m, ITask* (M::*call)(CCallBack*))
{
    runOnWorker((m->*call)(nullptr));
    return m;
}

} // namespace

// Every erase kind edits the backup only, leaves no byte of what it erased
// and keeps everything else as it was.
class TestErases : public QObject {
    Q_OBJECT

    Connection m_device;
    // Shared by the tasks of all plans and never cleared, so a test that runs a plan takes the
    // number of notes first and expects exactly one more afterwards.
    RecordingCallback m_cb;
    // Taken once after the first backup and compared in deviceUntouched(), when the rows of
    // erase() have run.
    std::map<QString, QByteArray> m_deviceBefore;

    // Resolved through m_device at each call, as is backup(), so replacing m_device moves the plan
    // builders to another device without further changes.
    IPrivacyDataManager* data() { return privacy(m_device.core); }
    QString backup() const
    {
        return QString::fromStdString(
            Environment::get().backupDir(m_device.device->GetDeviceUUID()));
    }

    Plan sms(const QString& row)
    {
        Plan p;
        auto m
            = loaded(get(data(), &IPrivacyDataManager::GetSmsManager), &ISmsManager::LoadSmsData);
        if (row == "sms selected") {
            // The last chat is taken whole, so the expected drop is its full message count. Chat
            // 0, which supplies the kept texts of the deleted row, is left alone as long as there
            // are two chats.
            ISmsThread* t = m->GetItem(m->GetCount() - 1);
            int attachments = 0;
            for (int i = 0; i < t->GetCount(); ++i) {
                addText(p, t->GetItem(i)->GetText());
                for (SMSAttachment* a : t->GetItem(i)->vecAttachments) {
                    // Attachments are counted, not their parts: one with two parts adds 1 to the
                    // drop but up to two paths to the files that must vanish.
                    ++attachments;
                    for (const CAttachmentPart& part : a->vecParts)
                        addFile(p, part.strPath);
                }
            }
            p.drop = { { "sms-messages", t->GetCount() }, { "sms-attachments", attachments } };
            p.task = m->CreateEraseSelectedTask({ t }, &m_cb);
        } else if (row == "sms deleted") {
            int deleted = 0, attachments = 0;
            for (int c = 0; c < m->GetCount(); ++c) {
                for (int i = 0; i < m->GetItem(c)->GetCount(); ++i) {
                    ISmsMessage* msg = m->GetItem(c)->GetItem(i);
                    if (!msg->IsDeleted()) {
                        // At most three texts are kept as witnesses: those of the messages at
                        // positions 0 to 2 of the first chat that are not deleted. They show that
                        // the erase did not take the neighbours of the deleted rows.
                        if (c == 0 && i < 3)
                            p.kept << bytes(msg->GetText());
                        continue;
                    }
                    ++deleted;
                    addText(p, msg->GetText());
                    attachments += int(msg->vecAttachments.size());
                }
            }
            p.drop = { { "sms-messages", deleted }, { "sms-attachments", attachments } };
            p.task = m->CreateEraseDeletedTask(&m_cb);
        } else {
            std::vector<SMSAttachment*> v;
            for (SMSAttachment* a : *m->GetAttachmentList()) {
                // Attachments without parts have no path to check and are passed over. At most two
                // are taken, and the drop uses the number found, so a backup with a single one
                // still gives a consistent plan.
                if (!a->vecParts.empty() && v.size() < 2) {
                    v.push_back(a);
                    addFile(p, a->vecParts[0].strPath);
                }
            }
            p.drop = { { "sms-attachments", int(v.size()) } };
            p.task = m->CreateEraseAttachmentTask(v, &m_cb);
        }
        return p;
    }

    // Covers the kinds that are not chats. A row no branch knows comes back with a null task,
    // which the callers reject, so a misspelt row name fails instead of testing nothing.
    Plan records(const QString& row)
    {
        Plan p;
        IPrivacyDataManager* d = data();
        if (row == "contacts deleted") {
            auto m = loaded(
                get(d, &IPrivacyDataManager::GetContactManager), &IContactManager::LoadContactData);
            // The flags are summed as 0 or 1, which gives the number of deleted contacts. This
            // kind records no texts, so the drop is the whole check for it.
            int n = 0;
            for (int i = 0; i < m->GetCount(); ++i)
                n += m->GetItem(i)->nDeleted;
            p.drop = { { "contacts", n } };
            p.task = m->CreateEraseDeletedTask(&m_cb);
        } else if (row.startsWith("calllog")) {
            auto m = loaded(
                get(d, &IPrivacyDataManager::GetCallLogManager), &ICallLogManager::LoadCallLogData);
            if (row == "calllog selected") {
                // The first three entries are named outright, so the call log must still hold at
                // least three when this row runs.
                p.drop = { { "calllog", 3 } };
                p.task = m->CreateEraseSelectedTask(
                    { m->GetItem(0), m->GetItem(1), m->GetItem(2) }, &m_cb);
            } else {
                int n = 0;
                for (int i = 0; i < m->GetCount(); ++i)
                    n += m->GetItem(i)->nDeleted;
                p.drop = { { "calllog", n } };
                p.task = m->CreateEraseDeletedTask(&m_cb);
            }
        } else if (row.startsWith("notes")) {
            auto m
                = loaded(get(d, &IPrivacyDataManager::GetNoteManager), &INoteManager::LoadNoteData);
            if (row == "notes attachments") {
                // The list must not be empty here. The early return keeps "notes" out of the drop,
                // which makes erase() demand that the notes themselves stay unchanged while one
                // attachment goes.
                NoteAttachment* a = m->GetAttachmentList()->front();
                addFile(p, a->strPath);
                p.drop = { { "note-attachments", 1 } };
                p.task = m->CreateEraseAttachmentTask({ a }, &m_cb);
                return p;
            }
            std::vector<CMemo*> v;
            int pictures = 0;
            for (int i = 0; i < m->GetCount(); ++i) {
                CMemo* note = m->GetItem(i);
                // The deleted row collects each note flagged 1, to predict what the library will
                // pick by itself; the selected row takes the first two notes whatever their state.
                // Calendar and history below follow the same rule.
                const bool pick = row == "notes deleted" ? note->nDeleted == 1 : v.size() < 2;
                if (!pick)
                    continue;
                v.push_back(note);
                // Only the first line is searched for: "Shopping list\nmilk" gives "Shopping
                // list". Without a line break find() returns npos and the whole text is taken.
                addText(p, note->strText.substr(0, note->strText.find('\n')));
                pictures += int(note->vecAttachments.size());
                for (NoteAttachment* a : note->vecAttachments)
                    addFile(p, a->strPath);
            }
            p.drop = { { "notes", int(v.size()) }, { "note-attachments", pictures } };
            p.task = row == "notes deleted" ? m->CreateEraseDeletedTask(&m_cb)
                                            : m->CreateEraseSelectedTask(v, &m_cb);
        } else if (row.startsWith("calendar")) {
            auto m = loaded(get(d, &IPrivacyDataManager::GetCalendarManager),
                &ICalendarManager::LoadCalendarData);
            std::vector<CCalendar*> v;
            for (int i = 0; i < m->GetCount(); ++i) {
                CCalendar* e = m->GetItem(i);
                if (row == "calendar deleted" ? e->nDeleted == 1 : v.size() < 2) {
                    v.push_back(e);
                    addText(p, e->strExtra2);
                }
            }
            p.drop = { { "calendar", int(v.size()) } };
            p.task = row == "calendar deleted" ? m->CreateEraseDeletedTask(&m_cb)
                                               : m->CreateEraseSelectedTask(v, &m_cb);
        } else if (row.startsWith("history")) {
            auto m = loaded(get(d, &IPrivacyDataManager::GetSafariHistoryManager),
                &ISafariHistoryManager::LoadSafariHistoryData);
            std::vector<CSarfarHistory*> v;
            for (int i = 0; i < m->GetCount(); ++i) {
                CSarfarHistory* h = m->GetItem(i);
                if (row == "history deleted" ? h->nDeleted == 1 : v.size() < 2) {
                    v.push_back(h);
                    addText(p, h->strUrl);
                }
            }
            p.drop = { { "safari-history", int(v.size()) } };
            p.task = row == "history deleted" ? m->CreateEraseDeletedTask(&m_cb)
                                              : m->CreateEraseSelectedTask(v, &m_cb);
        } else if (row == "cookies selected") {
            auto m = loaded(get(d, &IPrivacyDataManager::GetSafariCookieManager),
                &ISafariCookieManager::LoadSafariCookieData);
            std::vector<CCookieContent*> v;
            // All cookies are ticked, so their count must fall to zero. No texts are noted, and
            // erase() exempts this row from needing them.
            for (int i = 0; i < m->GetCount(); ++i)
                v.push_back(m->GetItem(i));
            p.drop = { { "cookies", int(v.size()) } };
            p.task = m->CreateEraseSelectedTask(v, &m_cb);
        } else if (row == "cache selected") {
            auto m = loaded(get(d, &IPrivacyDataManager::GetSafariCacheManager),
                &ISafariCacheManager::LoadSafariCacheData);
            CacheGroupsModel* g = m->GetItem(0);
            // The entries hold wide strings; they go through QString to UTF-8, the form in which
            // the backup is searched. However many entries the group has, the expected drop is 1,
            // since the cache is counted by groups.
            for (const CCacheEntry& e : g->vecEntries)
                addText(p, QString::fromStdWString(e.strText).toStdString());
            p.drop = { { "cache", 1 } };
            p.task = m->CreateEraseSelectedTask({ g }, &m_cb);
        } else if (row == "bookmarks deleted") {
            auto m = loaded(get(d, &IPrivacyDataManager::GetBookmarkManager),
                &IBookmarkManager::LoadBookmarkData);
            int n = 0;
            for (int i = 0; i < m->GetCount(); ++i)
                n += m->GetItem(i)->nDeleted;
            p.drop = { { "bookmarks", n } };
            p.task = m->CreateEraseDeletedTask(&m_cb);
        } else if (row == "voicememos deleted") {
            auto m = loaded(get(d, &IPrivacyDataManager::GetVoiceMemoManager),
                &IVoiceMemoManager::LoadVoiceMemoData);
            int n = 0;
            for (int i = 0; i < m->GetCount(); ++i) {
                if (m->GetItem(i)->nDeleted) {
                    ++n;
                    // For this kind strExtra1 is used as the path of a file that must disappear
                    // together with its record.
                    addFile(p, m->GetItem(i)->strExtra1);
                }
            }
            p.drop = { { "voicememos", n } };
            p.task = m->CreateEraseDeletedTask(&m_cb);
        } else if (row == "photos selected") {
            auto m = loaded(
                get(d, &IPrivacyDataManager::GetPhotoManager), &IPhotoManager::LoadPhotoData);
            std::vector<CScanFileInfo*> v;
            int photos = 0, videos = 0;
            for (int i = 0; i < m->GetCount(); ++i) {
                CScanFileInfo* f = nullptr;
                m->GetItem(&f, i);
                // Item 0 is taken even if it is not deleted, so the selection mixes states and is
                // not empty while any photo is left. Photos and videos are tallied apart by nType,
                // because show() counts them as two kinds.
                if (f->nDeleted || i == 0) {
                    v.push_back(f);
                    (f->nType ? videos : photos)++;
                    addFile(p, f->strThumbPath);
                }
            }
            p.drop = { { "photos", photos }, { "videos", videos } };
            p.task = m->CreateEraseSelectedTask(v, &m_cb);
        }
        return p;
    }

    // Thread appears in no parameter and has to be named by the caller. A selected row gets a
    // complete plan; for other rows the task stays null, since the managers'
    // CreateEraseDeletedTask signatures differ, Viber's taking a list of chats.
    template <class M, class Thread>
    Plan chats(M* m, const QString& row, const char* kind, const char* attachmentKind)
    {
        Plan p;
        if (row.endsWith("selected")) {
            Thread* t = m->GetItem(0);
            int attachments = 0;
            for (int i = 0; i < t->GetCount(); ++i) {
                addText(p, t->GetItem(i)->strText);
                attachments += attachmentOf(t->GetItem(i)) ? 1 : 0;
            }
            p.drop = { { kind, t->GetCount() } };
            // Null for the apps whose attachments are not counted as a kind; adding an entry for
            // them would have no meaning.
            if (attachmentKind)
                p.drop[attachmentKind] = attachments;
            p.task = m->CreateEraseSelectedTask({ t }, &m_cb);
            return p;
        }
        int n = 0;
        for (int c = 0; c < m->GetCount(); ++c) {
            for (int i = 0; i < m->GetItem(c)->GetCount(); ++i) {
                if (m->GetItem(c)->GetItem(i)->nDeleted) {
                    ++n;
                    addText(p, m->GetItem(c)->GetItem(i)->strText);
                } else if (p.kept.size() < 3) {
                    // The first three undeleted messages over all chats, in list order, serve as
                    // witnesses that the erase spared what was not deleted.
                    p.kept << bytes(m->GetItem(c)->GetItem(i)->strText);
                }
            }
        }
        p.drop = { { kind, n } };
        // Deleted messages may take attachments with them, and this branch does not count those.
        // Listing the kind with kAnyChange lifts the demand that it stay equal.
        if (attachmentKind)
            p.drop[attachmentKind] = kAnyChange;
        return p;
    }

    static void* attachmentOf(CWhatsAppSms* m) { return m->pAttachment; }
    static void* attachmentOf(CKikSms* m) { return m->pAttachment; }
    // The fallback for message types without an overload of their own, here Viber's and LINE's:
    // any object pointer converts to void*, but an exact match is preferred, so WhatsApp and Kik
    // messages still reach theirs.
    static void* attachmentOf(void*) { return nullptr; }

    Plan apps(const QString& row)
    {
        IPrivacyDataManager* d = data();
        if (row.startsWith("whatsapp")) {
            auto m = loaded(get(d, &IPrivacyDataManager::GetWhatsAppManager),
                &IWhatsAppManager::LoadWhatsAppData);
            if (row == "whatsapp attachments") {
                Plan p;
                std::vector<CWhatsAppAttachment*> v;
                for (CWhatsAppAttachment* a : *m->GetAttachmentList()) {
                    // Entries with a zero type or size are passed over, and the first two that
                    // remain are taken; their files must exist before the erase.
                    if (a->nType && a->ullSize && v.size() < 2) {
                        v.push_back(a);
                        addFile(p, a->strPath);
                    }
                }
                p.drop = { { "whatsapp-attachments", int(v.size()) } };
                p.task = m->CreateEraseAttachmentTask(v, &m_cb);
                return p;
            }
            Plan p = chats<IWhatsAppManager, IWhatsAppSmsThread>(
                m, row, "whatsapp", "whatsapp-attachments");
            if (!p.task)
                p.task = m->CreateEraseDeletedTask(&m_cb);
            return p;
        }
        if (row.startsWith("viber")) {
            auto m = loaded(
                get(d, &IPrivacyDataManager::GetViberManager), &IViberManager::LoadViberData);
            if (row == "viber deleted listed") {
                // only the deleted messages of the listed chat
                Plan p;
                // The last chat is listed and the first serves as the control, so the row needs at
                // least two chats. Deleted messages of the first chat go into kept: they must
                // survive although they are deleted too.
                IViberSmsThread* t = m->GetItem(m->GetCount() - 1);
                int n = 0;
                for (int i = 0; i < t->GetCount(); ++i) {
                    if (t->GetItem(i)->nDeleted) {
                        ++n;
                        addText(p, t->GetItem(i)->strText);
                    }
                }
                for (int i = 0; i < m->GetItem(0)->GetCount(); ++i) {
                    if (m->GetItem(0)->GetItem(i)->nDeleted)
                        p.kept << bytes(m->GetItem(0)->GetItem(i)->strText);
                }
                p.drop = { { "viber", n } };
                p.task = m->CreateEraseDeletedTask({ t }, &m_cb);
                return p;
            }
            Plan p = chats<IViberManager, IViberSmsThread>(m, row, "viber", nullptr);
            // The empty list means no restriction to certain chats, which agrees with chats()
            // having counted the deleted messages of all of them.
            if (!p.task)
                p.task = m->CreateEraseDeletedTask({}, &m_cb);
            return p;
        }
        if (row.startsWith("line")) {
            auto m
                = loaded(get(d, &IPrivacyDataManager::GetLineManager), &ILineManager::LoadLineData);
            Plan p = chats<ILineManager, ILineSmsThread>(m, row, "line", nullptr);
            if (!p.task)
                p.task = m->CreateEraseDeletedTask(&m_cb);
            return p;
        }
        auto m = loaded(get(d, &IPrivacyDataManager::GetKikManager), &IKikManager::LoadKikData);
        if (row == "kik attachments") {
            Plan p;
            CKikAttachment* a = m->GetAttachmentList()->front();
            addFile(p, a->strPath);
            p.drop = { { "kik-attachments", 1 } };
            p.task = m->CreateEraseAttachmentTask({ a }, &m_cb);
            return p;
        }
        Plan p = chats<IKikManager, IKikSmsThread>(m, row, "kik", "kik-attachments");
        if (!p.task)
            p.task = m->CreateEraseDeletedTask(&m_cb);
        return p;
    }

    Plan wechat(const QString& row)
    {
        Plan p;
        auto m = loaded(get(data(), &IPrivacyDataManager::GetWechatAccoutManager),
            &IWechatAccountManager::LoadWechatAccountData);
        // The attachments row works on the second account, so the data needs two. Each account's
        // chats are loaded separately, and this must happen before its items are read.
        IWechatAccount* account = m->GetItem(row == "wechat attachments" ? 1 : 0);
        runOnWorker(account->LoadWechatSessionData(nullptr));
        if (row == "wechat selected") {
            // half of the chat's messages are ticked
            IWechatThread* t = account->GetItem(1);
            int n = 0;
            for (int i = 0; i < t->GetCount(); ++i) {
                IWechat* w = t->GetItem(i);
                // The task receives the whole chat, and these flags decide which messages go. Odd
                // positions are ticked: of five messages, 1 and 3 are erased and 0, 2 and 4 must
                // stay.
                w->nSelected = i % 2;
                if (w->nSelected) {
                    ++n;
                    addText(p, w->message);
                    addFile(p, w->strMediaPath);
                } else {
                    p.kept << bytes(w->message);
                }
            }
            p.drop = { { "wechat", n } };
            p.task = account->CreateEraseSelectedTask({ t }, &m_cb);
        } else if (row == "wechat deleted") {
            int n = 0;
            for (int c = 0; c < account->GetCount(); ++c) {
                for (int i = 0; i < account->GetItem(c)->GetCount(); ++i) {
                    IWechat* w = account->GetItem(c)->GetItem(i);
                    if (w->nDeleted) {
                        ++n;
                        addText(p, w->message);
                    }
                }
            }
            p.drop = { { "wechat", n } };
            p.task = account->CreateEraseDeletedTask(&m_cb);
        } else {
            std::vector<IWechat*> v;
            // Both loops test the size, so the search ends in the middle of a chat as soon as two
            // messages are found.
            for (int c = 0; c < account->GetCount() && v.size() < 2; ++c) {
                for (int i = 0; i < account->GetItem(c)->GetCount() && v.size() < 2; ++i) {
                    IWechat* w = account->GetItem(c)->GetItem(i);
                    if (w->nMsgType == 3) {
                        v.push_back(w);
                        addFile(p, w->strMediaPath);
                    }
                }
            }
            // Unlike the other attachment rows this one names the message kind itself: each erased
            // attachment is expected to take its message out of the count.
            p.drop = { { "wechat", int(v.size()) } };
            p.task = account->CreateEraseAttachmentTask(v, &m_cb);
        }
        return p;
    }

    Plan plan(const QString& row)
    {
        // The prefix alone selects the builder, and whatever matches none goes to records(). Each
        // builder then compares the full row name or its ending, so a renamed row must be changed
        // there too.
        return row.startsWith("sms") ? sms(row)
            : row.startsWith("whatsapp") || row.startsWith("viber") || row.startsWith("line")
                || row.startsWith("kik")
            ? apps(row)
            : row.startsWith("wechat") ? wechat(row)
                                       : records(row);
    }

    // One row per erase the library offers, for each kind and form.
    static void eraseRows()
    {
        // The rows of erase() share one backup, so their order counts. "viber deleted listed" has
        // to precede "viber deleted", which leaves no deleted message behind; the other way round
        // the listed plan would find no text and fail.
        QTest::addColumn<QString>("row");
        for (const char* row :
            { "sms selected", "sms deleted", "sms attachments", "contacts deleted",
                "calllog selected", "calllog deleted", "notes selected", "notes deleted",
                "notes attachments", "calendar selected", "calendar deleted", "history selected",
                "history deleted", "cookies selected", "cache selected", "bookmarks deleted",
                "voicememos deleted", "photos selected", "whatsapp selected", "whatsapp deleted",
                "whatsapp attachments", "viber selected", "viber deleted listed", "viber deleted",
                "line selected", "line deleted", "kik selected", "kik deleted", "kik attachments",
                "wechat selected", "wechat deleted", "wechat attachments" })
            QTest::newRow(row) << QString(row);
    }

    // Numbers the devices of copyKeepers() as keep-1, keep-2 and so on: each row alters the schema
    // of its sms.db, so none may inherit the device of another.
    int m_keepDevices = 0;
    bool m_keepersPlanted = false;
    // The state with the triggers already in place. No erase may change it, so this one snapshot
    // serves all rows of refusedOnEveryRoad().
    std::map<QString, QByteArray> m_keepersBackup;

private slots:
    void initTestCase()
    {
        m_device = createDevice("erase-demo");
        QVERIFY(m_device.core);
        QVERIFY(backUp(m_device.core));
        m_deviceBefore = userDataSnapshot(
            QString::fromStdString(Environment::get().device("erase-demo").folder()));
    }

    void erase_data() { eraseRows(); }

    void erase()
    {
        QFETCH(QString, row);
        Plan p = plan(row);
        QVERIFY(p.task);
        // rows without texts of their own are checked by the counts alone
        if (!QRegularExpression("contacts|calllog|cookies|bookmarks").match(row).hasMatch())
            QVERIFY(!p.gone.isEmpty() || !p.files.isEmpty());
        // Establishes that the texts are there to begin with; without it, their absence after the
        // erase would prove nothing.
        for (const QByteArray& text : p.gone)
            QVERIFY2(folderContains(backup(), text), text.constData());
        for (const QString& file : p.files)
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const QJsonObject before = show("erase-demo", true);

        // The callback still holds the notes of earlier rows. Comparing against this number shows
        // that the erase reported once, neither silently nor twice.
        const size_t notesBefore = m_cb.notes().size();
        runOnWorker(p.task);
        const std::vector<Note> notes = m_cb.notes();
        QCOMPARE(notes.size(), notesBefore + 1);
        QCOMPARE(notes.back().type, int(CBT_SUCCESS));

        for (const QByteArray& text : p.gone)
            QVERIFY2(!folderContains(backup(), text), text.constData());
        for (const QByteArray& text : p.kept)
            QVERIFY2(folderContains(backup(), text), text.constData());
        for (const QString& file : p.files)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        // A journal or WAL file left beside a database could still hold pages with the erased
        // rows, even when the database itself no longer does.
        QDirIterator leftovers(backup() + "/data", { "*-journal", "*-wal", "*-shm" }, QDir::Files);
        QVERIFY(!leftovers.hasNext());

        const QJsonObject after = show("erase-demo", true);
        const QJsonObject kb = before.value("kinds").toObject(),
                          ka = after.value("kinds").toObject();
        for (const QString& kind : kb.keys()) {
            // A kind with 120 records before and 97 after has a drop of 23, which must equal the
            // plan's figure. For a kind outside the plan the whole values are compared, which also
            // catches a change that leaves the total alone.
            const int drop = total(before, kind.toUtf8().constData())
                - total(after, kind.toUtf8().constData());
            if (p.drop.contains(kind)) {
                if (p.drop[kind] != kAnyChange)
                    QVERIFY2(drop == p.drop[kind], qPrintable(kind + ": " + QString::number(drop)));
            } else {
                QVERIFY2(kb.value(kind) == ka.value(kind), qPrintable(kind));
            }
        }
        QVERIFY(!p.drop.isEmpty());
    }

    // The erased rows never reach a file that is later unlinked: no rollback
    // journal, temporary or staging file is made beside the backup's
    // databases, nor a SQLite temporary file, while the erases run.
    void erasesCreateNoFiles()
    {
        Connection device = createDevice("erase-watch");
        QVERIFY(device.core);
        QVERIFY(backUp(device.core));
        IPrivacyDataManager* d = privacy(device.core);
        auto sms = loaded(get(d, &IPrivacyDataManager::GetSmsManager), &ISmsManager::LoadSmsData);
        auto calls = loaded(
            get(d, &IPrivacyDataManager::GetCallLogManager), &ICallLogManager::LoadCallLogData);
        auto notes
            = loaded(get(d, &IPrivacyDataManager::GetNoteManager), &INoteManager::LoadNoteData);
        auto history = loaded(get(d, &IPrivacyDataManager::GetSafariHistoryManager),
            &ISafariHistoryManager::LoadSafariHistoryData);
        auto whatsapp = loaded(
            get(d, &IPrivacyDataManager::GetWhatsAppManager), &IWhatsAppManager::LoadWhatsAppData);
        QTemporaryDir sqliteTemp;
        qputenv("SQLITE_TMPDIR", QFile::encodeName(sqliteTemp.path()));
        CreationWatch watch;
        // Set up after the loads, so files made while loading are not reported; the creations seen
        // from here on belong to the erases.
        QVERIFY(
            watch.watchTree(QString::fromStdString(Environment::get().backupDir("erase-watch"))));
        QVERIFY(watch.watch(sqliteTemp.path()));

        RecordingCallback cb;
        // The list is complete before the loop starts, so all seven tasks are created, and chat 0
        // and note 0 picked, while nothing has been erased yet.
        for (ITask* task : { sms->CreateEraseSelectedTask({ sms->GetItem(0) }, &cb),
                 sms->CreateEraseDeletedTask(&cb), calls->CreateEraseDeletedTask(&cb),
                 notes->CreateEraseSelectedTask({ notes->GetItem(0) }, &cb),
                 notes->CreateEraseDeletedTask(&cb), history->CreateEraseDeletedTask(&cb),
                 whatsapp->CreateEraseDeletedTask(&cb) })
            runOnWorker(task);
        // Done before the comparisons, because a failing QCOMPARE leaves the function at once and
        // the variable would go on naming a folder that is removed with sqliteTemp.
        qunsetenv("SQLITE_TMPDIR");
        QCOMPARE(cb.types(), std::vector<int>(7, CBT_SUCCESS));
        QCOMPARE(watch.created(), QStringList());
    }

    // Erases change only the backup; the device keeps its data until the restore.
    void deviceUntouched()
    {
        // Relies on its place among the slots: after the rows of erase(), so there is something to
        // prove, and before restoreCarriesTheErase(), which changes the device's folder on
        // purpose.
        QCOMPARE(userDataSnapshot(
                     QString::fromStdString(Environment::get().device("erase-demo").folder())),
            m_deviceBefore);
    }

    void failuresLeaveTheBackup_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("fault") << "fail code=-40" << int(KZE_DEVICE_STORAGE_FULL);
        QTest::newRow("removed") << "remove" << int(KZE_DEVICE_ERROR);
        QTest::newRow("nobackup") << "" << int(KZE_INTERNAL);
    }

    // One failure notification; the backup stays as it was.
    void failuresLeaveTheBackup()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        // The row's tag becomes part of the name, as in erase-removed, so a fault set for one row
        // cannot reach the device of another.
        const std::string udid = std::string("erase-") + QTest::currentDataTag();
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        // The row without a fault skips the backup as well, so its erase meets a device that has
        // none.
        if (!fault.isEmpty()) {
            QVERIFY(backUp(device.core));
            // The fault's words become separate arguments: "fail code=-40" ends the command as
            // "fail" and "code=-40". It is set after the backup, so that only the erase runs into
            // it.
            QCOMPARE(runVdevice(QStringList { "fault", QString::fromStdString(udid), "erase:sms" }
                         + fault.split(' ')),
                0);
        }
        const QString backupDir = QString::fromStdString(Environment::get().backupDir(udid));
        const auto before = userDataSnapshot(backupDir);
        RecordingCallback cb;
        runOnWorker(get(privacy(device.core), &IPrivacyDataManager::GetSmsManager)
                        ->CreateEraseDeletedTask(&cb));
        QCOMPARE(cb.types(), std::vector<int> { CBT_FAILED });
        QCOMPARE(cb.notes().front().code(), code);
        QCOMPARE(userDataSnapshot(backupDir), before);
    }

    // A hanging erase says nothing until the fault is cleared, then ends once.
    void hangUntilCleared()
    {
        Connection device = createDevice("erase-hang", { "--preset", "small" });
        QVERIFY(device.core);
        QVERIFY(backUp(device.core));
        QCOMPARE(runVdevice({ "fault", "erase-hang", "erase:calllog", "hang" }), 0);
        RecordingCallback cb;
        ITask* task = get(privacy(device.core), &IPrivacyDataManager::GetCallLogManager)
                          ->CreateEraseDeletedTask(&cb);
        // Run() does not return while the fault holds, so it gets a thread of its own and this one
        // stays free to clear the fault.
        std::thread worker([task] { task->Run(); });
        QTest::qWait(600);
        // After 600 ms even a failure must not have been reported. Once the fault is cleared, one
        // note has to arrive within 10 seconds, and the join comes before the final comparison so
        // that a late second note would be seen.
        QVERIFY(cb.types().empty());
        QCOMPARE(runVdevice({ "fault", "erase-hang", "clear" }), 0);
        QVERIFY(cb.waitForCount(1, 10000));
        worker.join();
        QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
    }

    // An item of an earlier load is not erased blindly: nothing changes, 15.
    void staleItemsEraseNothing()
    {
        auto calls = loaded(get(data(), &IPrivacyDataManager::GetCallLogManager),
            &ICallLogManager::LoadCallLogData);
        // Kept across the second load, which makes it an item of an earlier one. The task below
        // pairs it with a current item, so the test also shows that the valid half of a mixed
        // selection is not erased.
        CCalllog* old = calls->GetItem(0);
        loaded(calls, &ICallLogManager::LoadCallLogData);
        const QJsonObject before = show("erase-demo", true);
        RecordingCallback cb;
        runOnWorker(calls->CreateEraseSelectedTask({ old, calls->GetItem(1) }, &cb));
        QCOMPARE(cb.types(), std::vector<int> { CBT_FAILED });
        QCOMPARE(cb.notes().front().code(), int(KZE_INTERNAL));
        QCOMPARE(show("erase-demo", true), before);
    }

    // After the restore the device itself no longer holds what was erased.
    void restoreCarriesTheErase()
    {
        Plan p = sms("sms selected");
        runOnWorker(p.task);
        QVERIFY(!p.gone.isEmpty());
        RecordingCallback cb;
        runOnWorker(get(m_device.core, &IPhoneScrubCore::GetRestoreManager)
                        ->CreateRestoreTask(KZ_RESTORE_AFTER_SELECTIVE_ERASE, &cb));
        // Only the last notification is compared, so the restore may report other things before
        // it. The done note has to be the final one.
        QCOMPARE(cb.types().back(), int(CBT_RESTORE_DONE));
        const QString folder
            = QString::fromStdString(Environment::get().device("erase-demo").folder());
        for (const QByteArray& text : p.gone)
            QVERIFY2(!folderContains(folder, text), text.constData());
        // The counts of the device must now equal those of its backup, so the restore has carried
        // over all the erases made so far and not just this chat.
        QCOMPARE(show("erase-demo", false).value("kinds"), show("erase-demo", true).value("kinds"));
    }

    void copyKeepers_data()
    {
        QTest::addColumn<QString>("sql"); // run on the device's sms.db before its backup
        QTest::addColumn<QStringList>("named"); // what the refusal names; empty: erased
        QTest::newRow("after delete trigger")
            << "CREATE TABLE kept(text TEXT); CREATE TRIGGER keep_text AFTER DELETE ON message"
               " BEGIN INSERT INTO kept VALUES(old.text); END;"
            << QStringList { "trigger keep_text on message", "table kept" };
        QTest::newRow("before delete trigger")
            << "CREATE TABLE kept(text TEXT); CREATE TRIGGER keep_text BEFORE DELETE ON message"
               " BEGIN INSERT INTO kept VALUES(old.text); END;"
            << QStringList { "trigger keep_text on message", "table kept" };
        // A full-text table stores its content in shadow tables that SQLite creates beside it,
        // here message_index_content. The copy lies there and outlives a delete on message, so the
        // log must name both tables.
        QTest::newRow("fts4 index")
            << "CREATE VIRTUAL TABLE message_index USING fts4(text);"
               " INSERT INTO message_index(docid, text) SELECT id, text FROM message;"
            << QStringList { "virtual table message_index", "table message_index_content" };
        QTest::newRow("fts5 index")
            << "CREATE VIRTUAL TABLE message_index USING fts5(text);"
               " INSERT INTO message_index(rowid, text) SELECT id, text FROM message;"
            << QStringList { "virtual table message_index", "table message_index_data" };
        // The index reads its text from message and keeps no copy of the rows, but its terms still
        // sit in message_index_data. The trigger would remove them on a delete, yet the schema is
        // refused all the same.
        QTest::newRow("external-content fts5 kept by a delete trigger")
            << "CREATE VIRTUAL TABLE message_index"
               " USING fts5(text, content='message', content_rowid='id');"
               " CREATE TRIGGER message_index_delete AFTER DELETE ON message BEGIN"
               " INSERT INTO message_index(message_index, rowid, text)"
               " VALUES('delete', old.id, old.text); END;"
               " INSERT INTO message_index(message_index) VALUES('rebuild');"
            << QStringList { "virtual table message_index", "table message_index_data",
                   "trigger message_index_delete on message" };
        QTest::newRow("a table the library does not know")
            << "CREATE TABLE recent(text TEXT);"
               " INSERT INTO recent SELECT text FROM message WHERE deleted<>0;"
            << QStringList { "table recent" };
        QTest::newRow("view only")
            << "CREATE VIEW deleted_texts AS SELECT text FROM message WHERE deleted<>0;"
            << QStringList {};
        // An index does hold the text, but SQLite removes its entry together with the row, so the
        // erase may go ahead. The search of the file afterwards covers the index pages too.
        QTest::newRow("index of the text")
            << "CREATE INDEX message_text ON message(text);" << QStringList {};
    }

    // A database whose schema may keep a copy of erased rows elsewhere in
    // its file is not erased: 15/1022, the backup as it was, the database
    // and the objects named in the log. A view or an index keeps nothing:
    // the erase goes through and no erased text is left in the file.
    void copyKeepers()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, named);
        const std::string udid = "keep-" + std::to_string(++m_keepDevices);
        Connection device = createDevice(udid, { "--preset", "small" });
        QVERIFY(device.core);
        {
            // The inner block closes the connection before the backup is made, so the schema
            // change is complete in the file that gets copied.
            kz::SqliteDb db;
            QVERIFY(db.open(Environment::get().device(udid).folder() + "/data/sms.db", false));
            QVERIFY2(db.exec(sql.toStdString()), db.error().c_str());
        }
        QVERIFY(backUp(device.core));
        const QString backupDir = QString::fromStdString(Environment::get().backupDir(udid));
        const QString database = backupDir + "/data/sms.db";
        const QList<QByteArray> gone = deletedTexts(database);
        QVERIFY(!gone.isEmpty());
        const auto before = userDataSnapshot(backupDir);
        // Has to be registered before the task runs. It is a check as well: Qt Test fails the
        // function if no warning matches, so the refusal must really name the database and each
        // object.
        if (!named.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, namingAll(QStringList { database } + named));

        RecordingCallback cb;
        runOnWorker(get(privacy(device.core), &IPrivacyDataManager::GetSmsManager)
                        ->CreateEraseDeletedTask(&cb));
        if (named.isEmpty()) {
            QCOMPARE(cb.types(), std::vector<int> { CBT_SUCCESS });
            // The raw file is searched instead of querying the tables, since SQLite can leave the
            // bytes of deleted rows in free pages that no query shows.
            const QByteArray bytes = readFile(database);
            for (const QByteArray& text : gone)
                QVERIFY2(!bytes.contains(text), text.constData());
        } else {
            QCOMPARE(cb.types(), std::vector<int> { CBT_FAILED });
            QCOMPARE(cb.notes().front().code(), int(KZE_INTERNAL));
            QCOMPARE(userDataSnapshot(backupDir), before);
        }
    }

    void refusedOnEveryRoad_data() { eraseRows(); }

    // Every erase refuses a database with a trigger before it changes
    // anything: the attachments' and the WeChat accounts' too.
    void refusedOnEveryRoad()
    {
        QFETCH(QString, row);
        // The triggers are planted once, on the first row. Since m_device is replaced for good, a
        // slot that expects "erase-demo" must not be placed after this one.
        if (!m_keepersPlanted) {
            // the plans from here on erase on a device of their own
            m_device = createDevice("erase-keep");
            QVERIFY(m_device.core);
            QVERIFY(backUp(m_device.core));
            QDirIterator it(backup() + "/data", { "*.db" }, QDir::Files);
            while (it.hasNext()) {
                kz::SqliteDb db;
                QVERIFY(db.open(it.next().toStdString(), false));
                std::string table;
                {
                    // The first table listed is good enough: the refusal is expected for a trigger
                    // anywhere in the database, not just on the table being erased. The block ends
                    // the query before the schema is changed.
                    auto first = db.prepare("SELECT name FROM sqlite_master WHERE type='table'");
                    QVERIFY(first.step());
                    table = first.text(0);
                }
                const std::string keep = "CREATE TABLE kept(id INTEGER); CREATE TRIGGER keep"
                                         " AFTER DELETE ON "
                    + table + " BEGIN INSERT INTO kept VALUES(old.rowid); END;";
                QVERIFY2(db.exec(keep), db.error().c_str());
            }
            m_keepersBackup = userDataSnapshot(backup());
            m_keepersPlanted = true;
        }
        Plan p = plan(row);
        QVERIFY(p.task);
        // The rows reach different databases, so only the parts common to all the warnings are
        // required: the data folder and the planted trigger.
        QTest::ignoreMessage(QtWarningMsg, namingAll({ "/data/", "trigger keep on " }));
        const size_t notesBefore = m_cb.notes().size();
        runOnWorker(p.task);
        const std::vector<Note> notes = m_cb.notes();
        QCOMPARE(notes.size(), notesBefore + 1);
        QCOMPARE(notes.back().type, int(CBT_FAILED));
        QCOMPARE(notes.back().code(), int(KZE_INTERNAL));
        // A row that did erase something would make the later rows fail here as well, so the first
        // failing row is the one to look at.
        QCOMPARE(userDataSnapshot(backup()), m_keepersBackup);
    }
};

QTEST_GUILESS_MAIN(TestErases)
#include "tst_erases.moc"
