/*
 * Makes an ext4 image, mounts it through a loop device and searches the raw image file for byte
 * strings, either in the whole image or in the blocks marked free. Mount has to succeed first, as
 * the other methods use the paths it sets. Each scan syncs the file system, reads the image in
 * chunks, gathers hits with collect and puts them in the caller's order with ordered. The search
 * of free blocks gets its block ranges from dumpe2fs and proves itself with a control name that is
 * created and removed just before.
 */
#include "RawImage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kztest {

namespace {

// Given to findExecutable, these folders are searched instead of PATH, which may lack the sbin
// folders for some users.
const QStringList kSystemFolders { "/usr/sbin", "/sbin" };

// The program's standard output; false when it did not end with 0.
bool run(const QString& strProgram, const QStringList& obLArgs, QByteArray* pOut = nullptr)
{
    QProcess obProcess;
    obProcess.start(strProgram, obLArgs);
    // waitForFinished is also false when the program could not start. On any failure *pOut keeps
    // what it held.
    if (!obProcess.waitForFinished(60000) || obProcess.exitStatus() != QProcess::NormalExit
        || obProcess.exitCode() != 0)
        return false;
    if (pOut)
        *pOut = obProcess.readAllStandardOutput();
    return true;
}

// The needles the bytes hold that are not in found yet, appended to it.
void collect(
    const QByteArray& obBytes, const QList<QByteArray>& obLNeedles, QList<QByteArray>* pFound)
{
    for (const QByteArray& obNeedle : obLNeedles) {
        if (!pFound->contains(obNeedle) && obBytes.contains(obNeedle))
            pFound->append(obNeedle);
    }
}

// In the order the needles were given.
QList<QByteArray> ordered(const QList<QByteArray>& obLNeedles, const QList<QByteArray>& obLFound)
{
    // Hits arrive in the order of their place on the disk. Walking the needles instead restores
    // the caller's order, and a needle given twice comes out once.
    QList<QByteArray> obLOut;
    for (const QByteArray& obNeedle : obLNeedles) {
        if (obLFound.contains(obNeedle) && !obLOut.contains(obNeedle))
            obLOut << obNeedle;
    }
    return obLOut;
}

// The control name NamesInFreeBlocks leaves in a free block.
const QByteArray kControl = "control-removed-plainly.JPG";

} // namespace

// Bare names, not paths: a name used in two folders appears once. They are encoded to the bytes a
// folder entry holds, so they can serve as needles.
QSet<QByteArray> entryNames(const QStringList& obLFolders)
{
    QSet<QByteArray> obSNames;
    for (const QString& strFolder : obLFolders) {
        QDirIterator obIt(strFolder,
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (obIt.hasNext()) {
            obIt.next();
            obSNames << QFile::encodeName(obIt.fileName());
        }
    }
    return obSNames;
}

// This body runs before m_obOutside is destroyed, so the temporary folder is removed with the
// image no longer mounted in it. The lazy unmount (-l) detaches it even while something still has
// a file open there.
RawImage::~RawImage()
{
    if (m_bMounted)
        run("umount", { "-l", m_strMount });
}

// The steps go from what the machine may lack to what should work once it has that, which decides
// between Unavailable() and Error(). The new mount namespace stays with the process after this
// object is gone.
bool RawImage::Mount(qint64 nBytes)
{
    if (geteuid() != 0) {
        m_strUnavailable = "mounting a file-system image needs root";
        return false;
    }
    if (!QFile::exists("/dev/loop-control")) {
        m_strUnavailable = "no loop devices here";
        return false;
    }
    const QString strMkfs = QStandardPaths::findExecutable("mkfs.ext4", kSystemFolders);
    if (strMkfs.isEmpty()) {
        m_strError = "mkfs.ext4 not found";
        return false;
    }
    // a mount namespace of this process: the image is seen by nobody else;
    // only a refusal (no right to make one) is the machine's
    if (unshare(CLONE_NEWNS) != 0) {
        if (errno == EPERM)
            m_strUnavailable = "no mount namespace here";
        else
            m_strError = QString("cannot make a mount namespace: ") + std::strerror(errno);
        return false;
    }
    // A new namespace starts with copies of the old mounts, and shared ones still pass mounts on
    // to their peers. Making the whole tree private keeps the image's mount from showing up
    // outside.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_strError = QString("cannot make the mounts private: ") + std::strerror(errno);
        return false;
    }
    // a loop device free for the image, which a machine may have none of
    const QString strLosetup = QStandardPaths::findExecutable("losetup", kSystemFolders);
    if (strLosetup.isEmpty()) {
        m_strError = "losetup not found";
        return false;
    }
    // With --find alone, losetup just names the first unused device and claims nothing; the loop
    // option of mount sets one up later.
    if (!run(strLosetup, { "--find" })) {
        m_strUnavailable = "no free loop device here";
        return false;
    }
    m_strImage = m_obOutside.path() + "/disk.img";
    m_strMount = m_obOutside.path() + "/mnt";
    QFile obImage(m_strImage);
    if (!m_obOutside.isValid() || !QDir().mkpath(m_strMount) || !obImage.open(QIODevice::WriteOnly)
        || !obImage.resize(nBytes)) {
        m_strError = "cannot make the image file " + m_strImage;
        return false;
    }
    obImage.close();
    // -F makes mkfs.ext4 accept a regular file, which is not a block device, without asking.
    if (!run(strMkfs, { "-q", "-F", m_strImage })) {
        m_strError = "mkfs.ext4 failed";
        return false;
    }
    // the machine has what a loop mount needs: a failure here is the image's
    if (!run("mount", { "-o", "loop", m_strImage, m_strMount })) {
        m_strError = "cannot mount " + m_strImage;
        return false;
    }
    // Set before the loop device is looked up, so the destructor unmounts even if that lookup
    // finds nothing; SectorsWritten then gives -1.
    m_bMounted = true;
    // mountinfo: "... <mount point> <options> ... - <type> <source> <options>"
    QFile obMounts("/proc/self/mountinfo");
    if (obMounts.open(QIODevice::ReadOnly)) {
        for (const QByteArray& obLine : obMounts.readAll().split('\n')) {
            const QList<QByteArray> obLFields = obLine.split(' ');
            // The number of optional fields before the dash varies, so the source is counted from
            // the dash. In "36 25 7:3 / /t/mnt rw - ext4 /dev/loop3 rw" the mount point is field
            // 4, the dash field 6 and the source field 8, which gives "loop3".
            const int nDash = obLFields.indexOf("-");
            if (obLFields.size() > 4 && nDash > 0 && nDash + 2 < obLFields.size()
                && QFile::decodeName(obLFields[4]) == m_strMount)
                m_strLoop = QFileInfo(QFile::decodeName(obLFields[nDash + 2])).fileName();
        }
    }
    return true;
}

// The kernel counts these sectors in units of 512 bytes, whatever the block size of the file
// system. The columns are padded with spaces, so they are simplified before the split, or empty
// fields would shift the index.
qint64 RawImage::SectorsWritten() const
{
    QFile obStat("/sys/block/" + m_strLoop + "/stat");
    if (m_strLoop.isEmpty() || !obStat.open(QIODevice::ReadOnly))
        return -1;
    // the seventh field: sectors written
    const QList<QByteArray> obLFields = obStat.readAll().simplified().split(' ');
    bool bOk = false;
    const qint64 nSectors = obLFields.size() > 6 ? obLFields[6].toLongLong(&bOk) : -1;
    return bOk ? nSectors : -1;
}

// syncfs flushes just the file system that holds the open folder, not every one on the machine.
// The scans need it because they read the image file, which lacks what ext4 still keeps in memory.
void RawImage::Sync() const
{
    const int nFd = ::open(QFile::encodeName(m_strMount).constData(), O_RDONLY | O_DIRECTORY);
    if (nFd >= 0) {
        ::syncfs(nFd);
        ::close(nFd);
    }
}

// A read failure also gives a text that is not empty, so a test that expects an empty result
// cannot pass on an image that was not read.
QString RawImage::Holding(const QList<QByteArray>& obLNeedles)
{
    QList<QByteArray> obLFound;
    if (!InImage(obLNeedles, &obLFound))
        return m_strError.isEmpty() ? QStringLiteral("the image could not be read") : m_strError;
    return QString::fromUtf8(obLFound.join(" | "));
}

bool RawImage::InImage(const QList<QByteArray>& obLNeedles, QList<QByteArray>* pFound)
{
    Sync();
    QList<QByteArray> obLFound;
    QFile obImage(m_strImage);
    if (!obImage.open(QIODevice::ReadOnly)) {
        m_strError = "cannot read " + m_strImage;
        return false;
    }
    // Each read runs 4096 bytes into the next chunk, so a needle across the border is seen whole.
    // One of 100 bytes that starts 10 bytes before 8388608 lies inside the first read, which ends
    // at 8392704. Needles must not be longer than 4097 bytes for this to hold.
    const qint64 nChunk = 8 << 20, nOverlap = 4096;
    for (qint64 nAt = 0; nAt < obImage.size(); nAt += nChunk) {
        if (!obImage.seek(nAt)) {
            m_strError = "cannot read " + m_strImage;
            return false;
        }
        collect(obImage.read(nChunk + nOverlap), obLNeedles, &obLFound);
    }
    *pFound = ordered(obLNeedles, obLFound);
    return true;
}

bool RawImage::FreeRuns(QList<QPair<qint64, qint64>>* pRuns, qint64* pSize)
{
    QByteArray obOut;
    const QString strDump = QStandardPaths::findExecutable("dumpe2fs", kSystemFolders);
    if (strDump.isEmpty() || !run(strDump, { m_strImage }, &obOut)) {
        m_strError = "dumpe2fs could not read " + m_strImage;
        return false;
    }
    const QString strOut = QString::fromLatin1(obOut);
    const QRegularExpression obSize(R"(^Block size:\s+(\d+))", QRegularExpression::MultilineOption);
    *pSize = obSize.match(strOut).captured(1).toLongLong();
    // "  Free blocks: 1-5, 9" below each "Group n:" line (the summary's
    // "Free blocks:" above them is a count)
    const QRegularExpression obFree(
        R"(^\s+Free blocks: (.*)$)", QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = obFree.globalMatch(strOut);
    while (it.hasNext()) {
        for (const QString& strRun : it.next().captured(1).split(',', Qt::SkipEmptyParts)) {
            // "1-5" gives first block 1 and count 5. A lone "9" splits into one part that is both
            // first and last, so its count is 1.
            const QStringList obLEnds = strRun.trimmed().split('-');
            const qint64 nFirst = obLEnds.first().toLongLong();
            pRuns->append({ nFirst, obLEnds.last().toLongLong() - nFirst + 1 });
        }
    }
    // A block size that was not matched converts to 0 and is refused here; InFreeBlocks divides by
    // it.
    if (*pSize <= 0 || pRuns->isEmpty()) {
        m_strError = "no block size or no free block in the output of dumpe2fs";
        return false;
    }
    return true;
}

bool RawImage::InFreeBlocks(const QList<QByteArray>& obLNeedles, QList<QByteArray>* pFound)
{
    // Comes before FreeRuns, so that dumpe2fs reads a block bitmap that is up to date.
    Sync();
    QList<QPair<qint64, qint64>> obLRuns;
    qint64 nSize = 0;
    if (!FreeRuns(&obLRuns, &nSize))
        return false;
    QFile obImage(m_strImage);
    if (!obImage.open(QIODevice::ReadOnly)) {
        m_strError = "cannot read " + m_strImage;
        return false;
    }
    // a folder entry never spans two blocks: whole blocks are read, no overlap
    QList<QByteArray> obLFound;
    // Counted in blocks: 2048 for a block size of 4096. A run of 5000 blocks from block 1000 is
    // read as 2048, 2048 and 904 blocks, the second from byte (1000 + 2048) * 4096.
    const qint64 nChunk = (8 << 20) / nSize;
    for (const auto& obRun : obLRuns) {
        for (qint64 nAt = 0; nAt < obRun.second; nAt += nChunk) {
            if (!obImage.seek((obRun.first + nAt) * nSize)) {
                m_strError = "cannot read " + m_strImage;
                return false;
            }
            collect(obImage.read(qMin(nChunk, obRun.second - nAt) * nSize), obLNeedles, &obLFound);
        }
    }
    *pFound = ordered(obLNeedles, obLFound);
    return true;
}

bool RawImage::LeaveFreedName(const QByteArray& obName) const
{
    // The folder's own name is in hex, so the plain bytes of the name are not put into the entries
    // of the mount's root, which stay in use.
    const QString strFolder = m_strMount + "/freed-" + QString::fromLatin1(obName.toHex());
    const QString strFile = strFolder + "/" + QFile::decodeName(obName);
    QFile obFile(strFile);
    if (!QDir().mkpath(strFolder) || !obFile.open(QIODevice::WriteOnly))
        return false;
    obFile.close();
    // Without this sync the entry could be gone before it was ever written. The block is marked
    // free on the disk by the later sync in InFreeBlocks.
    Sync();
    return QFile::remove(strFile) && QDir().rmdir(strFolder);
}

QList<QByteArray> RawImage::Removed(const QSet<QByteArray>& obSNames) const
{
    // A name still used anywhere in the file system does not count as removed, even if one of its
    // entries is gone.
    const QSet<QByteArray> obSLive = entryNames({ m_strMount });
    QList<QByteArray> obLRemoved;
    for (const QByteArray& obName : obSNames) {
        if (obName.size() >= 5 && !obSLive.contains(obName))
            obLRemoved << obName;
    }
    // A QSet has no fixed order; sorting gives the same list on each run.
    std::sort(obLRemoved.begin(), obLRemoved.end());
    return obLRemoved;
}

bool RawImage::NamesInFreeBlocks(const QList<QByteArray>& obLNames, QList<QByteArray>* pFound)
{
    if (!LeaveFreedName(kControl)) {
        m_strError = "cannot leave the control name in a free block";
        return false;
    }
    QList<QByteArray> obLFound;
    if (!InFreeBlocks(QList<QByteArray> { kControl } + obLNames, &obLFound))
        return false;
    // The control was given first and ordered keeps that order, so if found it leads the list.
    // With names A and B of which only B is found, the list is control, B and the caller gets B.
    if (obLFound.isEmpty() || obLFound.first() != kControl) {
        m_strError = "the control name is in no free block: the scan sees no names";
        return false;
    }
    *pFound = obLFound.mid(1);
    return true;
}

} // namespace kztest
