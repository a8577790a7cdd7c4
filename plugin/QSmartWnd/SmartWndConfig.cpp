/*
 * Looks up, reads and rewrites one text value in an XML file, and splits a two-number drop
 * payload. Reading and writing share one lookup, which loads the file afresh on each call, so no
 * parsed document outlives a call. The path override is the only state kept between calls; the
 * read and write functions do not consult it and take their path from the caller.
 */
#include "SmartWndConfig.h"

#include <QDir>
#include <QFile>
#include <QList>

#include "kesto/pugi.h"

namespace VWG {

namespace {
QString s_configPath;

// The node returned is a handle into doc, so doc must outlive it. A failed load, a missing root
// and a missing element all come back as the same empty node.
kesto::pugi::xml_node findEntry(kesto::pugi::xml_document& doc, const QString& path, const QString& key)
{
    const QByteArray file = QFile::encodeName(path);
    if (!doc.load_file(file.constData(), kesto::pugi::parse_default, kesto::pugi::encoding_auto))
        return kesto::pugi::xml_node();
    kesto::pugi::xml_node root = doc.child("SmartWnd");
    if (!root) return kesto::pugi::xml_node();
    return root.child(key.toUtf8().constData());
}
}  // namespace

QString SmartWndConfigPath() { return s_configPath.isEmpty() ? QDir::currentPath() + "/Config.xml" : s_configPath; }

void SetSmartWndConfigPath(const QString& path) { s_configPath = path; }

int ReadSmartWndConfig(const QString& path, const QString& key, QString* value)
{
    kesto::pugi::xml_document doc;
    kesto::pugi::xml_node entry = findEntry(doc, path, key);
    if (!entry) return -1;
    if (value) *value = QString::fromUtf8(entry.child_value());
    return 0;
}

int WriteSmartWndConfig(const QString& path, const QString& key, const QString& value)
{
    kesto::pugi::xml_document doc;
    kesto::pugi::xml_node entry = findEntry(doc, path, key);
    if (!entry) return -1;
    entry.text().set(value.toUtf8().constData());
    const QByteArray file = QFile::encodeName(path);
    // A failed save gives -1 as well, so that result does not by itself mean the element is
    // missing.
    return doc.save_file(file.constData(), "\t", kesto::pugi::format_default, kesto::pugi::encoding_auto) ? 0 : -1;
}

bool SplitDropPayload(const QByteArray& payload, int* first, int* second)
{
    const QList<QByteArray> parts = payload.split(',');
    if (parts.size() != 2) return false;
    bool ok1 = false, ok2 = false;
    const int a = parts[0].toInt(&ok1, 10);
    const int b = parts[1].toInt(&ok2, 10);
    // The outputs are written only once both parts have parsed: "5,12" stores 5 and 12, while
    // "5,x" leaves both of the caller's values as they were.
    if (!ok1 || !ok2) return false;
    *first = a;
    *second = b;
    return true;
}

}  // namespace VWG
