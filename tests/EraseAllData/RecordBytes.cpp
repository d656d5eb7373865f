/*
 * Gathers byte strings from a device's databases and files and searches folders for them. The
 * record functions walk the tables of each database read-only and collect long texts or media
 * paths, split by the deleted column where a table has one. fileSamples takes a short piece out of
 * each larger file. The results serve as needles for foundIn, which returns those still present in
 * the given folders.
 */
#include "RecordBytes.h"

#include "FolderSearch.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace kztest {

namespace {

// Runs fnRow for each row of the query; the statement is passed on.
template <class Fn> void eachRow(sqlite3* pDb, const QByteArray& obSql, Fn fnRow)
{
    sqlite3_stmt* pStmt = nullptr;
    // A query that cannot be prepared yields no rows and no error, so the caller sees an empty
    // result.
    if (sqlite3_prepare_v2(pDb, obSql.constData(), -1, &pStmt, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(pStmt) == SQLITE_ROW)
        fnRow(pStmt);
    sqlite3_finalize(pStmt);
}

// Runs fnTable(db, table, hasDeleted) for each table of the databases.
template <class Fn> void eachTable(const QString& strData, const QStringList& obLDbs, Fn fnTable)
{
    // An empty list of names means every .db file in the folder.
    const QStringList obLFiles
        = obLDbs.isEmpty() ? QDir(strData).entryList({ "*.db" }, QDir::Files) : obLDbs;
    for (const QString& strFile : obLFiles) {
        const QString strPath = strData + "/" + strFile;
        if (!QFileInfo(strPath).isFile())
            continue;
        sqlite3* pDb = nullptr;
        if (sqlite3_open_v2(strPath.toUtf8().constData(), &pDb, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK) {
            // The names are collected first, so the query on sqlite_master is finished before
            // fnTable runs its own.
            QStringList obLTables;
            eachRow(pDb, "SELECT name FROM sqlite_master WHERE type='table'", [&](sqlite3_stmt* p) {
                obLTables << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(p, 0)));
            });
            for (const QString& strTable : obLTables) {
                bool bDeleted = false;
                eachRow(pDb, "PRAGMA table_info(" + strTable.toUtf8() + ")", [&](sqlite3_stmt* p) {
                    bDeleted = bDeleted
                        || qstrcmp(
                               reinterpret_cast<const char*>(sqlite3_column_text(p, 1)), "deleted")
                            == 0;
                });
                fnTable(pDb, strTable, bDeleted);
            }
        }
        // Outside the if, because SQLite usually hands out a handle even when opening fails, and
        // it has to be closed too.
        sqlite3_close(pDb);
    }
}

} // namespace

namespace {

enum class Rows { All, Deleted, Kept };

// A table without a deleted column has no deleted rows, so Deleted skips it, while All and Kept
// read it whole. The set drops duplicates, so the order of the result is not defined.
QList<QByteArray> texts(const QString& dataFolder, const QStringList& dbs, Rows eRows)
{
    QSet<QByteArray> obSTexts;
    eachTable(dataFolder, dbs, [&](sqlite3* pDb, const QString& strTable, bool bDeleted) {
        if (eRows == Rows::Deleted && !bDeleted)
            return;
        QByteArray obSql = "SELECT * FROM " + strTable.toUtf8();
        if (bDeleted && eRows != Rows::All)
            obSql += eRows == Rows::Deleted ? " WHERE deleted=1" : " WHERE deleted=0";
        eachRow(pDb, obSql, [&](sqlite3_stmt* p) {
            for (int i = 0; i < sqlite3_column_count(p); ++i) {
                // Texts under 12 bytes are left out, since such short needles could match
                // unrelated data by chance.
                if (sqlite3_column_type(p, i) != SQLITE_TEXT || sqlite3_column_bytes(p, i) < 12)
                    continue;
                obSTexts.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(p, i)),
                    sqlite3_column_bytes(p, i)));
            }
        });
    });
    return obSTexts.values();
}

} // namespace

QList<QByteArray> recordTexts(const QString& dataFolder, const QStringList& dbs, bool deletedOnly)
{
    return texts(dataFolder, dbs, deletedOnly ? Rows::Deleted : Rows::All);
}

QList<QByteArray> keptRecordTexts(const QString& dataFolder, const QStringList& dbs)
{
    return texts(dataFolder, dbs, Rows::Kept);
}

QStringList deletedMediaPaths(const QString& deviceFolder, const QStringList& dbs)
{
    QSet<QString> obSPaths;
    eachTable(
        deviceFolder + "/data", dbs, [&](sqlite3* pDb, const QString& strTable, bool bDeleted) {
            if (!bDeleted)
                return;
            eachRow(pDb, "SELECT * FROM " + strTable.toUtf8() + " WHERE deleted=1",
                [&](sqlite3_stmt* p) {
                    for (int i = 0; i < sqlite3_column_count(p); ++i) {
                        const QByteArray obName = sqlite3_column_name(p, i);
                        // Only these two column names are taken as paths, and a NULL in them is
                        // passed over.
                        if ((obName == "media_path" || obName == "path")
                            && sqlite3_column_type(p, i) == SQLITE_TEXT)
                            obSPaths.insert(QString::fromUtf8(
                                reinterpret_cast<const char*>(sqlite3_column_text(p, i))));
                    }
                });
        });
    return obSPaths.values();
}

QList<QByteArray> fileSamples(const QStringList& paths)
{
    QStringList obLFiles;
    for (const QString& strPath : paths) {
        // Folders are walked with their subfolders and hidden files, a plain file is taken as it
        // is, and a path that does not exist adds nothing.
        if (QFileInfo(strPath).isDir()) {
            QDirIterator it(strPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                obLFiles << it.next();
        } else if (QFileInfo(strPath).isFile()) {
            obLFiles << strPath;
        }
    }
    QList<QByteArray> obLSamples;
    for (const QString& strFile : obLFiles) {
        QFile obFile(strFile);
        if (obFile.size() < 256 || !obFile.open(QIODevice::ReadOnly))
            continue;
        // The piece comes from the middle, away from headers that many files share. At the least
        // size of 256 it covers bytes 128 to 175.
        obFile.seek(obFile.size() / 2);
        const QByteArray obPiece = obFile.read(48);
        // At least 16 different byte values are required; a run of zeros has one and would be
        // found almost anywhere.
        if (QSet<char>(obPiece.begin(), obPiece.end()).size() >= 16)
            obLSamples << obPiece;
    }
    return obLSamples;
}

QList<QByteArray> foundIn(const QStringList& folders, const QList<QByteArray>& obLNeedles)
{
    QList<QByteArray> obLFound;
    for (const QByteArray& obNeedle : obLNeedles) {
        for (const QString& strFolder : folders) {
            if (QFileInfo(strFolder).isDir() && folderContains(strFolder, obNeedle)) {
                obLFound << obNeedle;
                // One folder is enough, so a needle found in several is still listed once.
                break;
            }
        }
    }
    return obLFound;
}

} // namespace kztest
