// The application's title: the executable's file name without folder and
// extension, first character as written, the rest in lower case. It is the
// caption of every error box.
#pragma once

#include <QString>

namespace window {

// "/usr/bin/chisq-calc" gives "chisq-calc", "SAMPLE.EXE" gives "Sample",
// "my.tool.exe" gives "my". At most 255 characters.
QString ApplicationTitleFromPath(const QString& executable_path);

// Derives the title from the running executable and stores it as the
// application name, where the error display reads it.
void InstallApplicationTitle();
QString ApplicationTitle();

}  // namespace window
