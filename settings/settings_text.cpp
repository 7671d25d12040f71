// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_text.h"

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

int hexDigit(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A key or a section's name as QSettings writes it: "/" as "\", and characters other than letters,
// digits, "_", "-" and "." as %XX or %UXXXX.
QString unescapedKey(QStringView text)
{
    QString key;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'\\') {
            key += u'/';
            continue;
        }
        if (character == u'%') {
            qsizetype from = at + 1;
            int digits = 2;
            if (from < text.size() && text[from] == u'U') {
                ++from;
                digits = 4;
            }
            uint code = 0;
            bool read = from + digits <= text.size();
            for (int digit = 0; read && digit < digits; ++digit) {
                const int value = hexDigit(text[from + digit]);
                read = value >= 0;
                code = code * 16 + uint(value);
            }
            if (read) {
                key += QChar(char16_t(code));
                at = from + digits - 1;
                continue;
            }
        }
        key += character;
    }
    return key;
}

QByteArray escapedKey(const QString& key)
{
    QByteArray text;
    for (const QChar character : key) {
        const char16_t c = character.unicode();
        if (c == u'/')
            text += '\\';
        else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                 || c == u'-' || c == u'.')
            text += char(c);
        else if (c <= 0xff)
            text += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            text += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

// A section's name: "General" holds the keys that have no section, and "%General" a section of that name.
QString sectionName(QStringView text)
{
    if (text.compare(u"general", Qt::CaseInsensitive) == 0)
        return {};
    if (text.compare(u"%general", Qt::CaseInsensitive) == 0)
        return QStringLiteral("General");
    return unescapedKey(text);
}

QByteArray escapedSection(const QString& name)
{
    return name == QLatin1String("General") ? QByteArray("%General") : escapedKey(name);
}

// A value as QSettings writes it: plain, or in quotes with C escapes, up to a comment (";"). None where
// the line cannot be read: a quote left open, or a backslash that would continue the value on the next
// line, which would hide the keys there.
std::optional<QString> unescapedValue(QStringView text)
{
    QString value;
    qsizetype kept = 0; // the value's length without the blanks after it, which are not part of it
    bool quoted = false;
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    for (; at < text.size(); ++at) {
        QChar character = text[at];
        if (character == u'"') {
            quoted = !quoted;
            kept = value.size();
            // As in C, the blanks after a closing quote join what follows.
            while (!quoted && at + 1 < text.size() && (text[at + 1] == u' ' || text[at + 1] == u'\t'))
                ++at;
            continue;
        }
        if (!quoted && character == u';')
            break;
        if (character == u'\\') {
            if (++at == text.size())
                return std::nullopt;
            character = text[at];
            // \a \b \f \n \r \t \v; \x then up to four hexadecimal digits, \ then up to three octal ones;
            // otherwise the character itself: \\, \", \' and \?.
            constexpr QStringView named = u"abfnrtv";
            constexpr QStringView meant = u"\a\b\f\n\r\t\v";
            if (const qsizetype letter = named.indexOf(character); letter >= 0) {
                character = meant[letter];
            } else if (character == u'x') {
                uint code = 0;
                for (int digits = 0; digits < 4 && at + 1 < text.size() && hexDigit(text[at + 1]) >= 0; ++digits)
                    code = code * 16 + uint(hexDigit(text[++at]));
                character = QChar(char16_t(code));
            } else if (character >= u'0' && character <= u'7') {
                uint code = character.unicode() - u'0';
                for (int digits = 1; digits < 3 && at + 1 < text.size() && text[at + 1] >= u'0' && text[at + 1] <= u'7';
                     ++digits)
                    code = code * 8 + (text[++at].unicode() - u'0');
                character = QChar(char16_t(code));
            }
            value += character;
            kept = value.size();
            continue;
        }
        value += character;
        if (quoted || (character != u' ' && character != u'\t'))
            kept = value.size();
    }
    if (quoted)
        return std::nullopt;
    value.truncate(kept);
    // QSettings marks its typed values with "@", and doubles an "@" that opens a text.
    if (value.startsWith(QLatin1String("@@")))
        return value.sliced(1);
    for (const QLatin1String type : {QLatin1String("@ByteArray("), QLatin1String("@String(")}) {
        if (value.startsWith(type) && value.endsWith(u')'))
            return value.sliced(type.size(), value.size() - type.size() - 1);
    }
    if (value.startsWith(u'@') && value.endsWith(u')') && value.contains(u'('))
        return std::nullopt;
    return value;
}

QByteArray escapedValue(const QString& value)
{
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    bool plain = !text.startsWith(u' ') && !text.endsWith(u' ');
    for (const QChar character : text)
        plain = plain && character >= u' ' && character != u'\x7f' && !QStringView(u"\"\\;,=").contains(character);
    if (plain)
        return text.toUtf8();
    QString quoted = QStringLiteral("\"");
    for (const QChar character : text) {
        if (character == u'"' || character == u'\\')
            quoted += u'\\' + QString(character);
        else if (character == u'\n')
            quoted += QLatin1String("\\n");
        else if (character == u'\r')
            quoted += QLatin1String("\\r");
        else if (character == u'\t')
            quoted += QLatin1String("\\t");
        else if (character < u' ' || character == u'\x7f')
            quoted += QStringLiteral("\\x%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += character;
    }
    return (quoted + u'"').toUtf8();
}

// The blanks around a line's parts: spaces and tabs, not the other spaces of Unicode, which a value may hold.
QStringView trimmedBlanks(QStringView text)
{
    const auto blank = [](QChar character) {
        return character == u' ' || character == u'\t' || character == u'\v' || character == u'\f';
    };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

bool isBlank(const QByteArray& raw)
{
    return raw.trimmed().isEmpty();
}

} // namespace

SettingsText::SettingsText(const QByteArray& text)
{
    QString section;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype newline = text.indexOf('\n', from);
        QByteArray raw = text.mid(from, newline < 0 ? -1 : newline - from);
        QByteArray end;
        if (newline >= 0) {
            end = raw.endsWith('\r') ? QByteArray("\r\n") : QByteArray("\n");
            raw.chop(end.size() - 1);
        }
        from = newline < 0 ? text.size() : newline + 1;
        QByteArray content = raw;
        if (lines.isEmpty() && content.startsWith(byteOrderMark))
            content.remove(0, byteOrderMark.size());
        // Carriage returns end a line as the newline does, whether one follows or not.
        while (content.endsWith('\r'))
            content.chop(1);
        Line line = parse(content, section);
        line.raw = raw;
        line.end = end;
        if (line.kind == Line::Kind::Section)
            section = line.name;
        lines.append(line);
    }
}

SettingsText::Line SettingsText::parse(const QByteArray& text, const QString& section)
{
    Line line;
    const QString decoded = QString::fromUtf8(text);
    const QStringView content = trimmedBlanks(decoded);
    if (content.isEmpty() || content.startsWith(u';') || content.startsWith(u'#'))
        return line;
    if (content.startsWith(u'[')) {
        // A section's name ends at its bracket; only a comment may follow.
        const qsizetype close = content.indexOf(u']');
        const QStringView after = close < 0 ? QStringView() : trimmedBlanks(content.sliced(close + 1));
        if (close < 0 || !(after.isEmpty() || after.startsWith(u';') || after.startsWith(u'#')))
            return line;
        line.kind = Line::Kind::Section;
        line.name = sectionName(trimmedBlanks(content.sliced(1, close - 1)));
        return line;
    }
    const qsizetype equals = content.indexOf(u'=');
    const QStringView key = equals < 0 ? QStringView() : trimmedBlanks(content.first(equals));
    if (key.isEmpty())
        return line;
    line.kind = Line::Kind::Entry;
    line.name = section.isEmpty() ? unescapedKey(key) : section + u'/' + unescapedKey(key);
    line.value = unescapedValue(content.sliced(equals + 1));
    return line;
}

QHash<QString, QString> SettingsText::values(const QString& prefix) const
{
    QHash<QString, QString> values;
    for (const Line& line : lines) {
        if (line.kind == Line::Kind::Entry && line.value && line.name.startsWith(prefix))
            values.insert(line.name, *line.value);
    }
    return values;
}

void SettingsText::set(const QString& key, const QString& value)
{
    const QByteArray escaped = escapedValue(value);
    for (qsizetype at = lines.size() - 1; at >= 0; --at) {
        Line& line = lines[at];
        if (line.kind == Line::Kind::Entry && line.name == key) {
            // The key as it was spelled, and the blanks around "=".
            qsizetype valueAt = line.raw.indexOf('=') + 1;
            while (valueAt < line.raw.size() && (line.raw[valueAt] == ' ' || line.raw[valueAt] == '\t'))
                ++valueAt;
            line.raw = line.raw.first(valueAt) + escaped;
            line.value = value;
            return;
        }
    }
    // As QSettings writes it: "exercices/lire-le-nombre/4-bits/dix-questions" is the key
    // "lire-le-nombre\4-bits\dix-questions" of the section [exercices].
    const qsizetype slash = key.indexOf(u'/');
    const QString section = slash < 0 ? QString() : key.first(slash);
    const Line entry{escapedKey(slash < 0 ? key : key.sliced(slash + 1)) + '=' + escaped, lineEnd(), Line::Kind::Entry,
                     key, value};
    // After the section's last key, or its name; the keys before any section have none.
    qsizetype insertAt = -1;
    QString current;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (lines[at].kind == Line::Kind::Section)
            current = lines[at].name;
        if (current == section && lines[at].kind != Line::Kind::Other)
            insertAt = at + 1;
    }
    if (insertAt < 0 && section.isEmpty())
        insertAt = 0;
    if (insertAt >= 0) {
        if (insertAt > 0 && lines[insertAt - 1].end.isEmpty())
            lines[insertAt - 1].end = lineEnd();
        lines.insert(insertAt, entry);
        return;
    }
    if (!lines.isEmpty() && lines.last().end.isEmpty())
        lines.last().end = lineEnd();
    if (!lines.isEmpty() && !isBlank(lines.last().raw))
        lines.append(Line{{}, lineEnd()});
    lines.append(Line{'[' + escapedSection(section) + ']', lineEnd(), Line::Kind::Section, section});
    lines.append(entry);
}

QByteArray SettingsText::lineEnd() const
{
    return !lines.isEmpty() && lines.first().end == "\r\n" ? QByteArray("\r\n") : QByteArray("\n");
}

QByteArray SettingsText::text() const
{
    QByteArray text;
    for (const Line& line : lines)
        text += line.raw + line.end;
    return text;
}
