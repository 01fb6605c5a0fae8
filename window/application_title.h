// The application's title (form/application_title.h) of the running
// executable: the caption of every error box.
#pragma once

#include <QString>

namespace window {

// The title of the file name after the last "/": "/usr/bin/chisq-calc"
// gives "chisq-calc", "/opt/SAMPLE.EXE" gives "Sample".
QString ApplicationTitleFromPath(const QString& executable_path);

// Derives the title from the running executable and stores it as the
// application name, where the error display reads it.
void InstallApplicationTitle();
QString ApplicationTitle();

}  // namespace window
