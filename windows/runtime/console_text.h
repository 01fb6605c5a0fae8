// Text for a Windows console. A console shows bytes written with WriteFile in
// its own code page, which the user picks (437, 932, 65001, ...): text in any
// other code page turns into wrong characters. Handed over as UTF-16 with
// WriteConsoleW, the characters show whatever the console's code page is.
#pragma once

#include <windows.h>

#include <string_view>

namespace rt {

// Whether the handle is a console's: only a console answers GetConsoleMode.
bool IsConsole(HANDLE handle);

// Converts `text` from `code_page` to UTF-16 and writes it to the console;
// bytes that are not valid in the code page show as U+FFFD. False when the
// console refuses the text.
bool WriteTextToConsole(HANDLE console, UINT code_page, std::string_view text);

}  // namespace rt
