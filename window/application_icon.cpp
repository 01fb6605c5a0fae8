/*
 * Loads the icon from the program's Qt resources, not from disk.
 */
#include "window/application_icon.h"

namespace window {

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/chisq-calc/chisq-calc.png")); }

}  // namespace window
