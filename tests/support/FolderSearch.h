#pragma once

// Raw byte scans of folders, for tests that check nothing of a record is
// left on disk.

#include <QByteArray>
#include <QString>

namespace kztest {

// True when some file below folder (hidden ones included) holds the bytes.
bool folderContains(const QString& folder, const QByteArray& needle);

} // namespace kztest
