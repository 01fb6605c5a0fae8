/*
 * Wraps the PNG in the program's Qt resources as an icon.
 */
#include "app/application_icon.h"

namespace app {

QIcon ApplicationIcon() { return QIcon(QStringLiteral(":/chisq-calc/chisq-calc.png")); }

}  // namespace app
