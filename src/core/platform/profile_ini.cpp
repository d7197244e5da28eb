/*
 * Reads and writes key=value entries in INI files line by line. readLines gives the file as UTF-8
 * lines without a BOM or CRs. A write rewrites the key in place, adds it after the section's last
 * non-blank line, or appends a new section. It then saves the whole file with CRLF endings through
 * QSaveFile.
 */
#include "core/platform/profile_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

QStringList readLines(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops the empty piece after a final newline, so each rewrite does not add one more blank
    // line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// "[name]" -> name, anything else -> null
QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

bool keyMatches(const QString& line, const QString& key, QString* value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    // Only the text before the first '=' is the key, so a value may itself contain '='.
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
    if (value) *value = line.mid(eq + 1).trimmed();
    return true;
}

}  // namespace

QString GetPrivateProfileText(const QString& file, const QString& section, const QString& key,
                              const QString& defaultValue) {
    bool inSection = false;
    for (const QString& line : readLines(file)) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        // Lines before the first section header are never matched, and every section of that name
        // is searched until the first hit.
        if (inSection && keyMatches(line, key, &value)) return value;
    }
    return defaultValue;
}

bool WritePrivateProfileText(const QString& file, const QString& section, const QString& key, const QString& value) {
    QStringList lines = readLines(file);
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionStart = -1, insertAt = -1;
    bool written = false;
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            // Only the first section of that name is written; keys in later sections with the same
            // name stay as they are.
            if (sectionStart >= 0) break;  // left our section without finding the key
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = insertAt = i + 1;
            continue;
        }
        if (sectionStart < 0) continue;
        if (keyMatches(lines[i], key, nullptr)) {
            lines[i] = entry;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Blank lines do not move the insertion point, so a new key lands right after the
            // section's last entry and before any blank lines that follow it.
            insertAt = i + 1;
        }
    }
    if (!written) {
        if (sectionStart >= 0) {
            lines.insert(insertAt, entry);
        } else {
            lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        }
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(lines.join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    return out.commit();
}
