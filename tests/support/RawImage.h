#pragma once

// An ext4 file system of its own in an image file, loop-mounted in a mount
// namespace of the test process (seen by no other process), for the tests
// that look at what reaches the disk, the blocks the file system marks free
// included. Needs root and loop devices; mkfs.ext4 and dumpe2fs come with
// e2fsprogs, which every Debian system has.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kztest {

// The names of every entry below the folders (links as themselves).
QSet<QByteArray> entryNames(const QStringList& obLFolders);

class RawImage {
public:
    RawImage() = default;
    ~RawImage();
    RawImage(const RawImage&) = delete;
    RawImage& operator=(const RawImage&) = delete;

    // Makes an image of nBytes in a temporary folder and mounts it. False
    // with the reason in Unavailable() where the machine lacks what that
    // needs (root, loop devices or a free one, the right to a mount
    // namespace), else with the reason in Error(): a test fails on those.
    bool Mount(qint64 nBytes);
    const QString& Unavailable() const { return m_strUnavailable; }
    const QString& Error() const { return m_strError; }
    bool IsMounted() const { return m_bMounted; }
    QString MountPoint() const { return m_strMount; }
    // Sectors its loop device has written so far (/sys/block/<loop>/stat),
    // -1 when they cannot be read.
    qint64 SectorsWritten() const;
    // Writes whatever of the file system is not on the disk yet, as time
    // does.
    void Sync() const;

    // Empty when no block of the image holds any of the needles, once the
    // file system has been synced; else the needles some block holds, in
    // the order given, or why the image could not be read.
    QString Holding(const QList<QByteArray>& obLNeedles);

    // Of the entry names given, those that no entry of the file system holds
    // now: what was removed. Names shorter than five bytes are left out, as
    // they may turn up in any block by chance.
    QList<QByteArray> Removed(const QSet<QByteArray>& obSNames) const;
    // The names some block the file system marks free (by its block bitmap)
    // holds, once it has been synced. The control comes first: a name left
    // in a free block by a plain removal (a folder holding a file of that
    // name reaches the disk, then both are removed before the emptied folder
    // is written back) must be found, or the scan could see no names at
    // all. False, with the reason in Error(), when the image or its bitmap
    // could not be read or the control was not found.
    bool NamesInFreeBlocks(const QList<QByteArray>& obLNames, QList<QByteArray>* pFound);

private:
    // The needles some block of the image holds, once the file system has
    // been synced, in the order given. False, with the reason in Error(),
    // when the image could not be read.
    bool InImage(const QList<QByteArray>& obLNeedles, QList<QByteArray>* pFound);
    // (first block, block count) of every free run; the block size in *pSize.
    bool FreeRuns(QList<QPair<qint64, qint64>>* pRuns, qint64* pSize);
    bool InFreeBlocks(const QList<QByteArray>& obLNeedles, QList<QByteArray>* pFound);
    bool LeaveFreedName(const QByteArray& obName) const;

    QTemporaryDir m_obOutside;
    QString m_strImage;
    QString m_strMount;
    QString m_strLoop; // the loop device's name, e.g. loop3
    QString m_strUnavailable;
    QString m_strError;
    bool m_bMounted = false;
};

} // namespace kztest
