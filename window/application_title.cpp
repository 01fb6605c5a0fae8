/*
 * Derives the title from the executable's path and keeps it in Qt's application name, so the
 * install step must run before the title is read.
 */
#include "window/application_title.h"

#include <QCoreApplication>

#include "form/application_title.h"
#include "window/form_text.h"

namespace window {

QString ApplicationTitleFromPath(const QString& executable_path) {
    // Without a "/" lastIndexOf gives -1, so the slice starts at 0 and takes the whole path.
    const QStringView file_name =
        QStringView(executable_path).sliced(executable_path.lastIndexOf(u'/') + 1);
    return ToQString(form::ApplicationTitle(FormText(file_name)));
}

void InstallApplicationTitle() {
    QCoreApplication::setApplicationName(
        ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
}

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

}  // namespace window
