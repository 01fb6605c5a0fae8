#include "window/application_title.h"

#include <QCoreApplication>

namespace window {
namespace {

// The caption buffer of the error box holds 255 characters.
constexpr qsizetype kMaxTitleLength = 255;

}  // namespace

QString ApplicationTitleFromPath(const QString& executable_path) {
    QString name = executable_path.mid(executable_path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.isEmpty()) return name;

    // The first character stays as written, whole even when it is a
    // surrogate pair; everything after it is lowered.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    QString title = name.left(first) + name.mid(first).toLower();
    if (title.size() > kMaxTitleLength) {
        qsizetype cut = kMaxTitleLength;
        if (title.at(cut - 1).isHighSurrogate()) --cut;
        title.truncate(cut);
    }
    return title;
}

void InstallApplicationTitle() {
    QCoreApplication::setApplicationName(
        ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
}

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

}  // namespace window
