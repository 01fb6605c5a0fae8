// What the user types into a Windows console, as UTF-8. Read as bytes, a
// console gives text in its own code page (932 on a Japanese system, 437 on
// an American one) and turns whatever that code page lacks into "?"; read
// as UTF-16 with ReadConsoleW, the characters come whole in any code page.
#pragma once

#include <windows.h>

#include <cstddef>

namespace lines {

// Reads up to `size` bytes of the typed text into `buffer`, as read() does:
// the count, 0 at the end, -1 with errno set. The console hands over whole
// lines as the user ends them with Enter; a line that starts with Ctrl+Z
// ends the input, as it does for programs that read the console as a file.
long ReadTypedText(HANDLE console, char* buffer, std::size_t size);

}  // namespace lines
