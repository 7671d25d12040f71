// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, and the translations installed for it.
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

Language desktopLanguage()
{
    const QStringList asked = QLocale::system().uiLanguages();
    return !asked.isEmpty() && QLocale(asked.first()).language() == QLocale::English ? Language::English
                                                                                     : Language::French;
}

std::optional<Language> languageCoded(QStringView code)
{
    if (code == u"fr")
        return Language::French;
    if (code == u"en")
        return Language::English;
    return std::nullopt;
}

Texts::Texts(Language language)
{
    // Qt is written in English: only French needs its texts, such as the text boxes' menu and --help's headings.
    if (language == Language::French
        && qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    // The program's own translation is built into it, so it never goes missing beside the binary.
    if (language == Language::English && program.load(QStringLiteral(":/translations/voyantix_en.qm")))
        QCoreApplication::installTranslator(&program);
}
