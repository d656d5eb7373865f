/*
 * Walks a folder with its subfolders, reading one whole file at a time until the bytes turn up; a
 * file that cannot be opened is passed over.
 */
#include "FolderSearch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace kztest {

bool folderContains(const QString& folder, const QByteArray& needle)
{
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace kztest
