/*
 * Counts what a device folder holds: database rows per kind, split into existing and deleted, then
 * app folders, then the files of the user data folders. counts() does the database work once and
 * keeps the result in the object; the text report, the JSON report and the list of unreadable
 * databases are all built from it. File totals are walked afresh on each request. A database that
 * can't be read doesn't stop the count: its error travels with the kind.
 */
#include "DataStats.h"

#include "Schema.h"
#include "SqliteDb.h"

#include "core/ConfinedFolder.h"
#include "core/VirtualDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace kz {

DataStats::DataStats(std::string root)
    : m_root(std::move(root))
{
}

// Later calls return the stored result, so changes made to the folder after the first call don't
// show; a new object is needed to see them.
std::vector<KindCount> DataStats::counts() const
{
    if (m_counted)
        return m_counts;
    std::vector<KindCount> result;
    const ConfinedFolder root(m_root);
    // Keyed by file, so kinds whose tables share a database use one connection, opened at the
    // first of them and closed on return.
    std::map<std::string, std::unique_ptr<SqliteDb>> open;
    for (const Schema::CountedKind& kind : Schema::countedKinds()) {
        KindCount c;
        c.kind = kind.name;
        const std::string rel = "data/" + kind.file;
        struct stat st;
        if (!root.entry(rel, &st)) {
            result.push_back(c); // no database: an empty kind
            continue;
        }
        auto& db = open[kind.file];
        if (!db) {
            db = std::make_unique<SqliteDb>();
            db->openIn(root, rel, true);
        }
        if (db->isOpen() && !db->failed()) {
            if (!db->tableExists(kind.table) && !db->failed())
                db->scalar("SELECT count(*) FROM " + kind.table); // names the missing table
            // The "1" keeps the SQL valid without a filter: "deleted=0 AND 1". The filter is
            // pasted in without parentheses, so one with a top-level OR must bring its own.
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
        if (db->failed()) {
            // The first count may have succeeded before the second failed; clearing both avoids
            // reporting half a result.
            c.existing = c.deleted = 0;
            c.error = rel + ": " + db->error();
        }
        result.push_back(c);
    }
    result.push_back({ "apps", (long long)root.folders("apps").size(), 0, std::string() });
    m_counts = result;
    m_counted = true;
    return result;
}

DataStats::FileTotals DataStats::fileTotals() const
{
    FileTotals t;
    const ConfinedFolder root(m_root);
    for (const std::string& name : VirtualDevice::userDataFolders()) {
        for (const ConfinedFolder::File& file : root.files(name)) {
            ++t.files;
            t.bytes += file.st.st_size;
        }
    }
    return t;
}

std::vector<std::string> DataStats::unreadable() const
{
    std::vector<std::string> out;
    for (const KindCount& c : counts()) {
        // Kinds of one database can carry the same error text; it is listed once, in order of
        // first appearance.
        if (!c.error.empty() && std::find(out.begin(), out.end(), c.error) == out.end())
            out.push_back(c.error);
    }
    return out;
}

std::string DataStats::toText() const
{
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-22s %10s %10s\n", "kind", "existing", "deleted");
    out += line;
    for (const KindCount& c : counts()) {
        if (!c.error.empty())
            std::snprintf(
                line, sizeof line, "%-22s unreadable (%s)\n", c.kind.c_str(), c.error.c_str());
        else
            std::snprintf(
                line, sizeof line, "%-22s %10lld %10lld\n", c.kind.c_str(), c.existing, c.deleted);
        out += line;
    }
    const FileTotals files = fileTotals();
    // Here the third column, headed "deleted", holds the byte total.
    std::snprintf(
        line, sizeof line, "%-22s %10lld %10lld bytes\n", "files", files.files, files.bytes);
    out += line;
    return out;
}

std::string DataStats::toJson() const
{
    QJsonObject kinds;
    QJsonArray unreadable;
    for (const KindCount& c : counts()) {
        QJsonObject kind { { "existing", c.existing }, { "deleted", c.deleted } };
        if (!c.error.empty()) {
            kind.insert("error", QString::fromStdString(c.error));
            if (!unreadable.contains(QString::fromStdString(c.error)))
                unreadable.append(QString::fromStdString(c.error));
        }
        kinds.insert(QString::fromStdString(c.kind), kind);
    }
    const FileTotals files = fileTotals();
    QJsonObject root { { "kinds", kinds }, { "files", files.files }, { "bytes", files.bytes } };
    // The key is present only when some kind has an error.
    if (!unreadable.isEmpty())
        root.insert("unreadable", unreadable);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace kz
