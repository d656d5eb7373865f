#include "SecureErase.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace kz {

bool shredFile(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return true;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        static const std::vector<char> zeros(1 << 20, '\0');
        off_t left = st.st_size;
        bool ok = true;
        while (left > 0 && ok) {
            const size_t chunk = size_t(std::min<off_t>(left, off_t(zeros.size())));
            const ssize_t n = ::write(fd, zeros.data(), chunk);
            ok = n > 0;
            left -= n > 0 ? n : 0;
        }
        ok = ::fsync(fd) == 0 && ok;
        ::close(fd);
        if (!ok)
            return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool shredTree(const std::string& path)
{
    const QString root = QString::fromStdString(path);
    if (!QFileInfo(root).isDir() || QFileInfo(root).isSymLink())
        return shredFile(path);
    bool ok = true;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = shredFile(it.next().toStdString()) && ok;
    return QDir(root).removeRecursively() && ok;
}

} // namespace kz
