// Keeps the decimal separator in step with the user's locale: when Qt tells
// the application that the locale changed, the separator is read again and
// applies from the next calculation on.
#pragma once

class QCoreApplication;

namespace window {

void FollowLocaleChanges(QCoreApplication& application);

}  // namespace window
