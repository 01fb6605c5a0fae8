// Qt's own texts in the user's language: the fields' context menu (its
// entries are QLineEdit's words, field/tedit.cpp), the log's menu and the
// error box's button read as in every other Qt program of the session.
#pragma once

class QCoreApplication;

namespace window {

// Loads Qt's translation of its base module for the session's languages
// from Qt's translations folder and installs it in `application`. Where
// none is found (an English session, the translations not installed) Qt's
// English texts stay. Returns whether a translation was installed.
bool InstallQtTranslations(QCoreApplication& application);

}  // namespace window
