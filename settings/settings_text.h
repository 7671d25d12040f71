// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's text, in the INI form QSettings writes ("[voyants]" then "afficherValeur=true"),
// read a line at a time and changed a line at a time. A line that cannot be read costs that line only:
// it is skipped, and kept as it is when the text is written again, as are comments and unknown keys.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class SettingsText {
public:
    explicit SettingsText(const QByteArray& text);

    // The values of the keys that start with prefix, by their whole key ("voyants/afficherValeur");
    // where a key is given twice, its last readable line.
    QHash<QString, QString> values(const QString& prefix) const;
    // Gives the key this value: the last line that names it gets the new value, the rest of that line
    // and every other line stay as they are; a key not there yet is added at the end of its section.
    void set(const QString& key, const QString& value);
    QByteArray text() const;

private:
    struct Line {
        QByteArray raw; // as in the file, without its line end
        QByteArray end; // "\n", "\r\n", or nothing on a last line that has none
        enum class Kind { Other, Section, Entry } kind = Kind::Other;
        QString name;                 // a section's name, or an entry's whole key
        std::optional<QString> value; // an entry's value, none where it cannot be read
    };
    // What a line says, read from its text without line end or byte order mark, in its section.
    static Line parse(const QByteArray& text, const QString& section);
    QByteArray lineEnd() const;

    QList<Line> lines;
};
