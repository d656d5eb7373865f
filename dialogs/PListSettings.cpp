/*
 * Lets QSettings load and save property lists by converting between its flat map of
 * slash-separated keys and nested dictionaries. Reading parses the device and flattens the
 * resulting tree; writing rebuilds the tree one key at a time and sends the serialized bytes in
 * one piece. Both functions are reached through the format registered here.
 */
#include "PListSettings.h"

#include "PListParser.h"
#include "PListSerializer.h"

namespace {

void flatten(const QVariantMap& map, const QString& prefix, QSettings::SettingsMap& out)
{
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString key = prefix + it.key();
        if (it.value().userType() == QMetaType::QVariantMap)
            flatten(it.value().toMap(), key + QLatin1Char('/'), out);
        else
            out.insert(key, it.value());
    }
}

void insertPath(QVariantMap& map, const QStringList& path, int index, const QVariant& value)
{
    const QString& name = path.at(index);
    if (index == path.size() - 1) {
        map.insert(name, value);
        return;
    }
    // This group is a copy, so it must be inserted again after the recursion or the new value
    // would be lost.
    QVariantMap group = map.value(name).toMap();
    insertPath(group, path, index + 1, value);
    map.insert(name, group);
}

} // namespace

QSettings::Format PListSettings::format()
{
    // A static local, because each registerFormat() call would register a further format.
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("plist"),
        &PListSettings::readPList, &PListSettings::writePList, Qt::CaseSensitive);
    return registered;
}

bool PListSettings::readPList(QIODevice& device, QSettings::SettingsMap& map)
{
    bool ok = false;
    const QVariant root = PListParser::parsePList(&device, &ok);
    if (!ok || root.userType() != QMetaType::QVariantMap)
        return false;
    flatten(root.toMap(), QString(), map);
    return true;
}

bool PListSettings::writePList(QIODevice& device, const QSettings::SettingsMap& map)
{
    QVariantMap root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        // Empty parts are dropped: "a//b" becomes a, then b, and a key made of slashes alone is
        // skipped.
        const QStringList path = it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!path.isEmpty())
            insertPath(root, path, 0, it.value());
    }
    const QByteArray bytes = PListSerializer::toPList(root);
    return device.write(bytes) == bytes.size();
}
