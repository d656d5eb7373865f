#include "DataStats.h"

#include "Schema.h"
#include "SqliteDb.h"

#include "core/VirtualDevice.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <map>
#include <memory>

namespace kz {

DataStats::DataStats(std::string root)
    : m_root(std::move(root))
{
}

std::vector<KindCount> DataStats::counts() const
{
    std::vector<KindCount> result;
    std::map<std::string, std::unique_ptr<SqliteDb>> open;
    for (const Schema::CountedKind& kind : Schema::countedKinds()) {
        KindCount c;
        c.kind = kind.name;
        auto& db = open[kind.file];
        if (!db) {
            db = std::make_unique<SqliteDb>();
            db->open(m_root + "/data/" + kind.file, true);
        }
        if (db->isOpen() && db->tableExists(kind.table)) {
            const std::string where = kind.where.empty() ? "1" : kind.where;
            if (kind.hasDeleted) {
                c.existing = db->scalar(
                    "SELECT count(*) FROM " + kind.table + " WHERE deleted=0 AND " + where);
                c.deleted = db->scalar(
                    "SELECT count(*) FROM " + kind.table + " WHERE deleted<>0 AND " + where);
            } else {
                c.existing = db->scalar("SELECT count(*) FROM " + kind.table + " WHERE " + where);
            }
        }
        result.push_back(c);
    }
    long long apps = 0;
    QDirIterator it(QString::fromStdString(m_root + "/apps"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        ++apps;
    }
    result.push_back({ "apps", apps, 0 });
    return result;
}

DataStats::FileTotals DataStats::fileTotals() const
{
    FileTotals t;
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        QDirIterator it(QString::fromStdString(m_root + "/" + name),
            QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++t.files;
            t.bytes += it.fileInfo().size();
        }
    }
    return t;
}

std::string DataStats::toText() const
{
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %10s %10s\n", "kind", "existing", "deleted");
    out += line;
    for (const KindCount& c : counts()) {
        std::snprintf(
            line, sizeof line, "%-22s %10lld %10lld\n", c.kind.c_str(), c.existing, c.deleted);
        out += line;
    }
    const FileTotals files = fileTotals();
    std::snprintf(
        line, sizeof line, "%-22s %10lld %10lld bytes\n", "files", files.files, files.bytes);
    out += line;
    return out;
}

std::string DataStats::toJson() const
{
    QJsonObject kinds;
    for (const KindCount& c : counts())
        kinds.insert(QString::fromStdString(c.kind),
            QJsonObject { { "existing", c.existing }, { "deleted", c.deleted } });
    const FileTotals files = fileTotals();
    QJsonObject root { { "kinds", kinds }, { "files", files.files }, { "bytes", files.bytes } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace kz
