#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace window {

bool InstallQtTranslations(QCoreApplication& application) {
    // The application owns it, so that it lives as long as the texts it
    // translates.
    auto* translator = new QTranslator(&application);
    // qtbase_<language>.qm, tried for each of the session's languages in
    // turn (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
    if (!translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace window
