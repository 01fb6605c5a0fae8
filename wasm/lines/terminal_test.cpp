// The terminal test under node: emscripten's isatty() calls every standard
// stream a terminal, so node is asked about the host descriptor behind the
// program's one (with NODERAWFS they are the host's own).
#include <emscripten.h>

#include "lines/platform_streams.h"

namespace lines {
namespace {

// clang-format off
EM_JS(int, NodeIsTerminal, (int fd), {
    const stream = FS.getStream(fd);
    return stream && require("tty").isatty(stream.nfd) ? 1 : 0;
});
// clang-format on

}  // namespace

bool IsTerminal(int fd) { return NodeIsTerminal(fd) == 1; }

}  // namespace lines
