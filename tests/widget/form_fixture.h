// Opens the calculator window as the program does (created, FormCreate run,
// shown and active) and closes it again after each test.
#pragma once

#include <QWidget>

namespace testing_support {

// Returns false when the window did not become active in time.
bool OpenForm1();
void CloseForm1();

// The widget that holds the controls: positions are relative to it.
QWidget* ClientArea();

}  // namespace testing_support
