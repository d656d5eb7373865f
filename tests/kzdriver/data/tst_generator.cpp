/*
 * Creates virtual devices through the vdevice command and judges them by what ends up on disk:
 * folder snapshots, image files, SQLite rows and the counts that show reports. Each slot with a
 * _data twin runs once per row of that twin, and each run creates devices under names built from
 * the row's tag. Those names matter, since create fails for a device that already exists. Where a
 * loop does the checking, a count after it makes sure that the loop had something to check.
 */
#include "DataTestSupport.h"

#include "data/DataGenerator.h"
#include "data/SqliteDb.h"

#include <QDirIterator>
#include <QImage>
#include <QtTest>

using namespace kztest;

// vdevice create: seeded, with presets and counts; vdevice show.
class TestGenerator : public QObject {
    Q_OBJECT

    static QString folder(const char* udid)
    {
        // Gives the device's root folder as a QString, so that the tests can append paths such as
        // "/media/DCIM" to it.
        return QString::fromStdString(Environment::get().device(udid).folder());
    }

private slots:
    // QtTest calls this slot once before the other tests, so the environment is first requested
    // here and not in the middle of a test.
    void initTestCase() { Environment::get(); }

    void sameSeedSameDevice_data()
    {
        QTest::addColumn<QStringList>("args");
        // With no extra arguments, create falls back on its own defaults, apart from the seed.
        QTest::newRow("demo") << QStringList();
        // the camera pictures are made once and written per file
        QTest::newRow("large") << QStringList { "--preset", "large", "--sms-chats=10",
            "--sms-messages=100", "--contacts=20", "--calls=20", "--photos=3", "--apps=0",
            "--files=0", "--large-files=0" };
    }

    void sameSeedSameDevice()
    {
        QFETCH(QStringList, args);
        const std::string tag = QTest::currentDataTag();
        // Returns the command's exit code, 0 for success. The row's arguments follow the seed, so
        // the three devices of a row differ only in name and seed.
        const auto create = [&](const std::string& udid, const char* seed) {
            return runVdevice(
                QStringList { "create", QString::fromStdString(udid), "--seed", seed } + args);
        };
        // The tag keeps the rows apart: "demo" gives gen-a-demo and "large" gives gen-a-large.
        // Without it the second row's create would meet the first row's device and fail.
        const std::string a = "gen-a-" + tag, b = "gen-b-" + tag, c = "gen-c-" + tag;
        QCOMPARE(create(a, "42"), 0);
        QCOMPARE(create(b, "42"), 0);
        QCOMPARE(create(c, "43"), 0);
        QCOMPARE(userDataSnapshot(folder(a.c_str())), userDataSnapshot(folder(b.c_str())));
        // Guards the comparison above: if the snapshot were empty or the seed ignored, a and b
        // would match as well, but then c would match them too.
        QVERIFY(userDataSnapshot(folder(a.c_str())) != userDataSnapshot(folder(c.c_str())));
        // an existing device is never overwritten
        QVERIFY(runVdevice({ "create", QString::fromStdString(a) }) != 0);
    }

    void presetsAndCounts_data()
    {
        using Gen = kz::DataGenerator;
        // The expected numbers of the "small" rows come from the generator's own table, so a
        // change to the preset needs no change here.
        const auto small = Gen::presetCounts(Gen::Preset::Small);
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QStringList { "--preset", "empty" } << "sms-messages" << 0;
        QTest::newRow("empty apps") << QStringList { "--preset", "empty" } << "apps" << 0;
        QTest::newRow("count") << QStringList { "--sms-messages=37" } << "sms-messages" << 37;
        // A count given next to a preset has to win over it: the empty preset with --calls=5 must
        // show 5 calls.
        QTest::newRow("calls") << QStringList { "--preset", "empty", "--calls=5" } << "calllog"
                               << 5;
        QTest::newRow("small") << QStringList { "--preset", "small" } << "sms-messages"
                               << small.at("sms-messages");
        QTest::newRow("small notes")
            << QStringList { "--preset", "small" } << "notes" << small.at("notes");
    }

    void presetsAndCounts()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, kind);
        QFETCH(int, expected);
        // Spaces become hyphens, so "empty apps" creates gen-empty-apps. A row must not be tagged
        // "demo", because demoDevice() creates gen-demo and the later create would fail.
        const std::string udid
            = "gen-" + QString(QTest::currentDataTag()).replace(" ", "-").toStdString();
        QCOMPARE(runVdevice(QStringList { "create", QString::fromStdString(udid) } + args), 0);
        QCOMPARE(total(show(udid, false), kind.toUtf8().constData()), expected);
    }

    // Every kind has existing and deleted records; photos are real JPEG
    // images; show counts the apps on disk.
    void demoDevice()
    {
        QCOMPARE(runVdevice({ "create", "gen-demo" }), 0);
        const QJsonObject kinds = show("gen-demo", false).value("kinds").toObject();
        for (const char* kind : { "sms-messages", "contacts", "calllog", "notes", "calendar",
                 "safari-history", "bookmarks", "voicememos", "photos", "videos", "whatsapp",
                 "viber", "line", "kik", "wechat" }) {
            // A kind missing from the output yields an empty object, whose counts read as 0, so it
            // fails the checks below just as a kind without records does.
            const QJsonObject k = kinds.value(kind).toObject();
            QVERIFY2(k.value("existing").toInt() > 0, kind);
            QVERIFY2(k.value("deleted").toInt() > 0, kind);
        }
        QDirIterator it(folder("gen-demo") + "/media/DCIM", { "*.JPG" }, QDir::Files,
            QDirIterator::Subdirectories);
        int photos = 0;
        while (it.hasNext()) {
            // QImage is null when the file can't be read or decoded, so a file that merely has the
            // right extension isn't enough.
            QImage image(it.next());
            QVERIFY(!image.isNull());
            ++photos;
        }
        QCOMPARE(photos, total(show("gen-demo", false), "photos"));
        const QStringList appFolders
            = QDir(folder("gen-demo") + "/apps").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        int installed = 0;
        for (const QString& app : appFolders)
            installed
                += QFileInfo::exists(folder("gen-demo") + "/apps/" + app + "/app.ini") ? 1 : 0;
        // Keeps the comparison below from passing as 0 equals 0.
        QVERIFY(installed > 0);
        QCOMPARE(total(show("gen-demo", false), "apps"), installed);
    }

    // The large preset's pictures have a phone's sizes: camera photos with
    // a preview of their own, attachments as a messaging app sends them;
    // each file is a JPEG that decodes, no two are the same, and messages
    // carry attachments past the first 5,000 in every preset.
    void mediaSizes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<QSize>>("photoSizes");
        QTest::addColumn<QList<QSize>>("previewSizes");
        QTest::addColumn<QSize>("attachmentSize");
        // Shared by both rows, so they differ only in preset. 6000 messages are needed because
        // mediaSizes() looks at attachments of messages with an id above 5000; with 5000 or fewer
        // its last check would find none.
        const QStringList counts { "--sms-chats=20", "--sms-messages=6000", "--contacts=0",
            "--calls=0", "--photos=12", "--videos=0", "--apps=0", "--files=0", "--large-files=0" };
        QTest::newRow("large") << QStringList { "--preset", "large" } + counts
                               << QList<QSize> { { 4032, 3024 }, { 3024, 4032 } }
                               << QList<QSize> { { 320, 240 }, { 240, 320 } } << QSize(1600, 1200);
        // The empty preview list is a signal to mediaSizes(): it then expects the preview path to
        // equal the photo path.
        QTest::newRow("empty") << QStringList { "--preset", "empty" } + counts
                               << QList<QSize> { { 320, 240 }, { 1600, 1200 } } << QList<QSize>()
                               << QSize(160, 120);
    }

    void mediaSizes()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<QSize>, photoSizes);
        QFETCH(QList<QSize>, previewSizes);
        QFETCH(QSize, attachmentSize);
        const std::string udid = std::string("gen-media-") + QTest::currentDataTag();
        QCOMPARE(runVdevice(QStringList { "create", QString::fromStdString(udid) } + args), 0);
        const QString device = folder(udid.c_str());
        // Holds the full bytes of every accepted file, across photos, previews and attachments, so
        // a picture reused between these groups is caught too.
        QSet<QByteArray> contents;
        // Returns a bool because the QtTest macros return from the function they stand in; inside
        // the lambda they would not end the test. Callers wrap it in QVERIFY2, which reports the
        // failing path.
        const auto check = [&](const std::string& rel, const QList<QSize>& sizes) {
            QFile file(device + "/" + QString::fromStdString(rel));
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            const QImage image = QImage::fromData(bytes, "JPEG");
            // Data that doesn't decode gives a null image of size 0x0, which is in none of the
            // size lists, so this covers broken files as well.
            if (!sizes.contains(image.size()) || contents.contains(bytes))
                return false;
            contents.insert(bytes);
            return true;
        };
        kz::SqliteDb photos;
        QVERIFY(photos.open((device + "/data/photos.db").toStdString(), true));
        auto asset = photos.prepare("SELECT path, thumb_path FROM asset WHERE kind=0");
        int n = 0;
        while (asset.step()) {
            // Call check once per file, as it remembers the bytes: a second call for the same
            // photo would fail as a duplicate. That is why a photo serving as its own preview is
            // compared by path below.
            QVERIFY2(check(asset.text(0), photoSizes), asset.text(0).c_str());
            // without preview sizes a photo is its own preview
            if (previewSizes.isEmpty())
                QCOMPARE(asset.text(1), asset.text(0));
            else
                QVERIFY2(check(asset.text(1), previewSizes), asset.text(1).c_str());
            ++n;
        }
        QCOMPARE(n, 12);
        kz::SqliteDb sms;
        QVERIFY(sms.open((device + "/data/sms.db").toStdString(), true));
        auto att
            = sms.prepare("SELECT path FROM attachment WHERE path IS NOT NULL AND message_id>5000");
        n = 0;
        for (; att.step(); ++n)
            QVERIFY2(check(att.text(0), { attachmentSize }), att.text(0).c_str());
        QVERIFY(n > 0);
    }

    // The premise of every "erase deleted" test: a deleted record's own text
    // is still in the device's bytes.
    void deletedTextsAreInTheBytes_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("query");
        // Each query must return the text to look for in its first column, the only one that is
        // read.
        QTest::newRow("sms") << "sms.db"
                             << "SELECT text FROM message WHERE deleted=1";
        QTest::newRow("calls") << "calllog.db"
                               << "SELECT number FROM call WHERE deleted=1";
        QTest::newRow("note titles") << "notes.db"
                                     << "SELECT title FROM note WHERE deleted=1";
        QTest::newRow("history") << "safari.db"
                                 << "SELECT url FROM history WHERE deleted=1";
        // The condition on text drops NULL texts along with empty ones, since a comparison with
        // NULL is not true in SQL.
        QTest::newRow("whatsapp") << "whatsapp.db"
                                  << "SELECT text FROM message WHERE deleted=1 AND text<>''";
    }

    void deletedTextsAreInTheBytes()
    {
        QFETCH(QString, database);
        QFETCH(QString, query);
        const std::string udid
            = "gen-deleted-" + QString(QTest::currentDataTag()).replace(" ", "-").toStdString();
        QCOMPARE(runVdevice({ "create", QString::fromStdString(udid) }), 0);
        const QString device = QString::fromStdString(Environment::get().device(udid).folder());
        std::vector<QByteArray> texts;
        {
            // The block ends the lives of the statement and the database before the device's files
            // are searched.
            kz::SqliteDb db;
            QVERIFY(db.open((device + "/data/" + database).toStdString(), true));
            auto st = db.prepare(query.toStdString());
            while (st.step())
                texts.push_back(QByteArray::fromStdString(st.text(0)));
        }
        // edge records with empty or one-letter texts prove nothing here
        int checked = 0;
        for (const QByteArray& text : texts) {
            // The length is in UTF-8 bytes: "hello" with 5 is skipped, a 6-digit number is
            // searched for. Short strings could turn up in the files by chance.
            if (text.size() < 6)
                continue;
            QVERIFY2(folderContains(device, text), text.constData());
            ++checked;
        }
        // Fails when the query found nothing or each text was too short, as the loop would then
        // have proved nothing.
        QVERIFY(checked > 0);
    }
};

// Runs with a QCoreApplication and so needs no display; QImage decodes without a GUI application.
QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
