#pragma once

// What a byte-level check looks for: the texts of a device's records and
// pieces of its files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kztest {

// The texts of at least 12 bytes that the databases below dataFolder hold
// (all of them when dbs is empty); deletedOnly: only rows marked deleted.
QList<QByteArray> recordTexts(
    const QString& dataFolder, const QStringList& dbs = {}, bool deletedOnly = false);

// The same for the rows not marked deleted and the tables without the mark.
QList<QByteArray> keptRecordTexts(const QString& dataFolder, const QStringList& dbs = {});

// The paths (relative to the device folder) that the deleted rows of those
// databases name in their media_path and path columns.
QStringList deletedMediaPaths(const QString& deviceFolder, const QStringList& dbs);

// A 48-byte piece from the middle of each of the files, and of every file
// below the folders given as folders; pieces with few different byte values
// are left out, as they could turn up anywhere.
QList<QByteArray> fileSamples(const QStringList& paths);

// The needles of obLNeedles found below any of the folders.
QList<QByteArray> foundIn(const QStringList& folders, const QList<QByteArray>& obLNeedles);

} // namespace kztest
