/*
 * Runs operations of kz::ConfinedFolder on real temporary directories and checks what a failure
 * leaves behind. One test is a table: a row prepares the directory, picks an operation by number
 * and states the text lastError() must give and the errno that goes with it. The other shreds a
 * tree, swaps a file from inside the progress callback and then looks at what is left on the disk.
 */
#include "core/ConfinedFolder.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>

// What a failed operation leaves for its log line: the operation, the
// entry and the system's reason, not a bare false.
class TestConfinedFolder : public QObject {
    Q_OBJECT

    using Operation = std::function<bool(const kz::ConfinedFolder&)>;

private slots:
    // The operation column is an index into the operations array of failureKeepsItsReason(), so
    // the numbers here and the order there must change together.
    void failureKeepsItsReason_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("error");
        QTest::newRow("folders through a file") << "file a" << 0 << "make folders a/b" << ENOTDIR;
        QTest::newRow("rename of a missing entry") << "" << 1 << "rename gone to here" << ENOENT;
        QTest::newRow("new file over a folder") << "folder d" << 2 << "create d" << EISDIR;
        // The call names none/f, but the step that fails is the creation of none/f.new, so that is
        // the entry the message has to name.
        QTest::newRow("write into a missing folder") << "" << 3 << "create none/f.new" << ENOENT;
        QTest::newRow("read of a link") << "link l" << 4 << "open l" << ELOOP;
        QTest::newRow("a path that leaves") << "" << 5 << "make folders ../x" << EINVAL;
        QTest::newRow("shred of a folder") << "folder d" << 6 << "shred d" << EISDIR;
        // File a holds the 5 bytes of "five." and the call passes a bound of 4, so the read must
        // fail rather than return a cut text.
        QTest::newRow("read beyond its bound") << "file a" << 7 << "read a" << EFBIG;
    }

    void failureKeepsItsReason()
    {
        QFETCH(QString, setup);
        QFETCH(int, operation);
        QFETCH(QString, said);
        QFETCH(int, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        // A row with an empty setup matches no branch and runs on an empty directory.
        if (setup == "file a") {
            QFile file(root + "/a");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("five.") == 5);
        } else if (setup == "folder d")
            QVERIFY(QDir(root).mkdir("d"));
        else if (setup == "link l")
            QVERIFY(QFile::link("/etc/hostname", root + "/l"));
        std::string content;
        const Operation operations[] = {
            [](const kz::ConfinedFolder& f) { return f.makeFolders("a/b"); },
            [](const kz::ConfinedFolder& f) { return f.rename("gone", "here"); },
            [](const kz::ConfinedFolder& f) { return f.createNew("d").valid(); },
            [](const kz::ConfinedFolder& f) { return f.write("none/f", "x"); },
            [&](const kz::ConfinedFolder& f) { return f.read("l", &content); },
            [](const kz::ConfinedFolder& f) { return f.makeFolders("../x"); },
            [](const kz::ConfinedFolder& f) { return f.shred("d"); },
            [&](const kz::ConfinedFolder& f) { return f.read("a", &content, 4); },
        };
        const kz::ConfinedFolder folder(root.toStdString());
        // Empty before the first operation, so the text compared below comes from the failure
        // itself.
        QVERIFY(folder.lastError().empty());
        QVERIFY(!operations[operation](folder));
        QCOMPARE(QString::fromStdString(folder.lastError()),
            said + ": " + QString::fromLocal8Bit(std::strerror(error)));
        QCOMPARE(errno, error);
    }

    // A file of a tree that the shred could not overwrite (here: another
    // file put at its name after the tree was listed) keeps its name and
    // its folder: freed unwritten, its bytes would stay on the disk where
    // no later shred reaches them. The files overwritten still go.
    void shredKeepsWhatItCouldNotOverwrite()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tree = dir.path() + "/tree";
        QVERIFY(QDir().mkpath(tree + "/sub"));
        for (const char* name : { "/sub/a.bin", "/sub/b.bin" }) {
            QFile file(tree + name);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("private bytes") == 13);
        }
        QString swapped;
        const kz::ConfinedFolder folder(dir.path().toStdString());
        // The callback gets the count of files overwritten so far; at 1, one of the two is done
        // and the other is still whole.
        const bool done = folder.shredTree("tree", [&](size_t zeroed) {
            if (zeroed != 1)
                return;
            // the one not overwritten yet is swapped for another file
            for (const char* name : { "/sub/a.bin", "/sub/b.bin" }) {
                QFile file(tree + name);
                // The order of the shred is not assumed: whichever file still reads as the private
                // bytes is the one to swap.
                if (file.open(QIODevice::ReadOnly) && file.readAll() == "private bytes") {
                    swapped = tree + name;
                    QFile other(tree + "/sub/other.bin");
                    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("swapped in") == 10);
                    other.close();
                    // rename(2) replaces an existing target, which QFile::rename() refuses to do.
                    QVERIFY(::rename(qPrintable(other.fileName()), qPrintable(swapped)) == 0);
                    return;
                }
            }
        });
        QVERIFY(!done);
        // Proves that the swap took place; without it, a shred that failed for another reason
        // would pass the check above.
        QVERIFY(!swapped.isEmpty());
        QVERIFY2(QString::fromStdString(folder.lastError()).contains(QFileInfo(swapped).fileName()),
            folder.lastError().c_str());
        QFile left(swapped);
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readAll(), QByteArray("swapped in"));
        // One name left means that the overwritten file is gone and that other.bin was moved, not
        // copied.
        QCOMPARE(QDir(tree + "/sub").entryList(QDir::Files),
            QStringList { QFileInfo(swapped).fileName() });
    }
};

QTEST_GUILESS_MAIN(TestConfinedFolder)
#include "tst_confinedfolder.moc"
