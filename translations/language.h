// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts, French or English, and the translations that show them.
#pragma once

#include <QString>
#include <QTranslator>
#include <optional>

// French is the language the program is written in; every other is a translation.
enum class Language { French, English };

// The first language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) if it is English; French for
// any other and for none, as under C or POSIX.
Language desktopLanguage();
// The language of a code as --lang takes it, "fr" or "en"; none for any other.
std::optional<Language> languageCoded(QStringView code);

// The program's texts and Qt's own in one language while it lives. Made before the first widget, since a
// widget takes its texts when it is built.
class Texts {
public:
    explicit Texts(Language language);

private:
    QTranslator program;
    QTranslator qt;
};
