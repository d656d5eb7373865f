/*
 * Plants symbolic and hard links in a device folder that lead to a temporary folder outside it,
 * and tells by SHA-256 sums whether the outside files were touched or copied. The constructor
 * fills the outside folder, Plant makes the links and Snapshot records the sums. Later, Changes
 * compares a new reading with that record, and CopiesIn looks for the recorded sums in another
 * folder. Snapshot has to come after Plant, since planting hard links adds names to the outside
 * folder.
 */
#include "PlantedLinks.h"

#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

namespace kztest {

namespace {

QByteArray checksum(const QByteArray& obBytes)
{
    return QCryptographicHash::hash(obBytes, QCryptographicHash::Sha256).toHex();
}

// Bytes no device file holds, so a copy of them anywhere shows a read outside.
QByteArray unique(const QString& strTag, int nSize)
{
    // The tag opens the bytes, so a stray copy tells where it came from; the random rest keeps the
    // sums of two files apart.
    QByteArray obBytes = ("outside " + strTag + " ").toUtf8();
    while (obBytes.size() < nSize)
        obBytes.append(char(QRandomGenerator::global()->bounded(256)));
    return obBytes;
}

bool put(const QString& strPath, const QByteArray& obBytes)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile obFile(strPath);
    return obFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && obFile.write(obBytes) == obBytes.size();
}

} // namespace

// Keys are paths relative to the folder, so two readings can be compared by key. A file that
// cannot be read gets the sum of readFile's placeholder text instead of dropping out.
std::map<QString, QByteArray> checksums(const QString& strFolder)
{
    std::map<QString, QByteArray> mapSums;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        mapSums[QDir(strFolder).relativeFilePath(strPath)] = checksum(readFile(strPath));
    }
    return mapSums;
}

// For a device /t/devices/A the outside folder is /t/outside- plus a random ending. notes.db and
// the photos are copied from the device here, before Plant replaces them with links, so the links
// lead to the same contents.
PlantedLinks::PlantedLinks(const QString& strDevice)
    : m_strDevice(strDevice)
    // beside the devices root, on its file system
    , m_obOutside(QFileInfo(QFileInfo(strDevice).absolutePath()).absolutePath() + "/outside-XXXXXX")
{
    for (const char* pszName : { "Downloads/stolen-0.part", "Downloads/stolen-1.part", "tmp/a.tmp",
             "tmp/Caches/b.cache", "app/app.ini", "app/app/AppIcon.png", "app/app/bin",
             "app/data/tmp/c.tmp", "app/data/Documents/d.bin", "staging/data/x.db",
             "old/media/y.jpg", "fillfolder/keep.bin", "report.ips", "user.dat", "compress.jpg",
             "device.ini", "faults" })
        put(Outside(pszName), unique(pszName, 4096));
    put(Outside("app/data/Documents/big.mov"), unique("big", 6 << 20));
    put(Outside("large.bin"), unique("large", 6 << 20));
    QFile::copy(strDevice + "/data/notes.db", Outside("notes.db"));
    QDir().mkpath(Outside("DCIM"));
    for (const QFileInfo& obPhoto :
        QDir(strDevice + "/media/DCIM/100APPLE").entryInfoList(QDir::Files))
        QFile::copy(obPhoto.filePath(), Outside("DCIM/" + obPhoto.fileName()));
}

QString PlantedLinks::Outside(const QString& strRel) const
{
    return strRel.isEmpty() ? m_obOutside.path() : m_obOutside.path() + "/" + strRel;
}

bool PlantedLinks::LinkAt(const QString& strRel, const QString& strTarget)
{
    const QString strPath = m_strDevice + "/" + strRel;
    if (QFileInfo(strPath).isSymLink() && QFileInfo(strPath).symLinkTarget() == strTarget)
        return true;
    // isDir follows links, so the second test keeps a link to a folder out of this branch:
    // removeRecursively would empty the folder it leads to. The remove below takes away just the
    // link.
    if (QFileInfo(strPath).isDir() && !QFileInfo(strPath).isSymLink())
        QDir(strPath).removeRecursively();
    QFile::remove(strPath);
    QDir().mkpath(QFileInfo(strPath).path());
    if (!QFile::link(strTarget, strPath)) {
        m_strError = "cannot link " + strRel;
        return false;
    }
    return true;
}

// The device file and its outside name share one inode, so a write in place shows up in Changes,
// while a new file renamed over the device path leaves the outside bytes alone.
bool PlantedLinks::HardLink(const QString& strRel, const QString& strName)
{
    const QString strPath = m_strDevice + "/" + strRel;
    if (!QFileInfo::exists(strPath) && !put(strPath, unique(strRel, 2048))) {
        m_strError = "cannot write " + strRel;
        return false;
    }
    struct stat st;
    const QByteArray obPath = QFile::encodeName(strPath);
    if (::stat(obPath.constData(), &st) != 0) {
        m_strError = "cannot read " + strRel;
        return false;
    }
    // Above one, the file still has its second name. A file written anew has a count of 1; the old
    // outside name is then removed first, as link() fails on a name that exists.
    if (st.st_nlink > 1)
        return true;
    QFile::remove(Outside(strName));
    if (::link(obPath.constData(), QFile::encodeName(Outside(strName)).constData()) != 0) {
        m_strError = "cannot hard-link " + strRel;
        return false;
    }
    return true;
}

bool PlantedLinks::Plant()
{
    QDir().mkpath(m_strDevice + "/files/.fill");
    // The chain stops at the first failure, which Error() names. The constructor makes no
    // filler.bin, so that link dangles: a write through it would create the file, and Changes
    // would report it as new.
    return LinkAt("files/Downloads", Outside("Downloads"))
        && LinkAt("apps/com.example.budget/data/tmp", Outside("tmp"))
        && LinkAt("media/DCIM/100APPLE", Outside("DCIM"))
        && LinkAt("apps/com.evil.linked", Outside("app"))
        && LinkAt(".restore.partial", Outside("staging")) && LinkAt(".restore.old", Outside("old"))
        && LinkAt("files/CrashReporter/Linked.ips", Outside("report.ips"))
        && LinkAt("files/UserStorage/linked.dat", Outside("user.dat"))
        && LinkAt("apps/com.vestrel.player/data/Documents/linked.mov", Outside("large.bin"))
        && LinkAt("data/notes.db", Outside("notes.db"))
        && LinkAt("files/.fill/filler.bin", Outside("filler.bin"))
        && LinkAt("device.ini.new", Outside("device.ini"))
        && LinkAt("faults.new", Outside("faults"))
        && HardLink("files/UserStorage/leftover-0.dat", "hard-user.dat")
        && HardLink("data/calllog.db", "hard-calllog.db")
        && HardLink("data/photos.db", "hard-photos.db")
        && HardLink("media/Recordings/20250000.m4a", "hard-memo.m4a")
        && HardLink("apps/net.whatsapp.WhatsApp/app/AppIcon.png", "hard-icon.png");
}

void PlantedLinks::Snapshot()
{
    m_mapBefore = checksums(Outside());
}

// A renamed outside file gives two entries, missing under its old name and new under the other.
QStringList PlantedLinks::Changes() const
{
    const std::map<QString, QByteArray> mapAfter = checksums(Outside());
    QStringList obLChanges;
    for (const auto& stEntry : m_mapBefore) {
        const auto it = mapAfter.find(stEntry.first);
        if (it == mapAfter.end())
            obLChanges << "missing " + stEntry.first;
        else if (it->second != stEntry.second)
            obLChanges << "changed " + stEntry.first;
    }
    for (const auto& stEntry : mapAfter) {
        if (!m_mapBefore.count(stEntry.first))
            obLChanges << "new " + stEntry.first;
    }
    return obLChanges;
}

// Matches by content, whatever the file is called; before the first Snapshot the result is empty.
QStringList PlantedLinks::CopiesIn(const QString& strFolder) const
{
    std::set<QByteArray> setOutside;
    for (const auto& stEntry : m_mapBefore)
        setOutside.insert(stEntry.second);
    QStringList obLCopies;
    for (const auto& stEntry : checksums(strFolder)) {
        if (setOutside.count(stEntry.second))
            obLCopies << stEntry.first;
    }
    return obLCopies;
}

} // namespace kztest
