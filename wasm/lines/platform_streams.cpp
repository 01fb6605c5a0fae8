// chisq-lines' streams under node. With NODERAWFS the files and standard
// streams are the host's own descriptors, so all but one question is
// answered as on Linux; emscripten's isatty() calls every standard stream a
// terminal, so node is asked.
#include <cerrno>
#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include "lines/platform_streams.h"

namespace lines {
namespace {

// Whether the host descriptor behind the program's descriptor is a terminal.
// clang-format off
EM_JS(int, NodeIsTerminal, (int fd), {
    const stream = FS.getStream(fd);
    return stream && require("tty").isatty(stream.nfd) ? 1 : 0;
});
// clang-format on

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() {}

bool IsTerminal(int fd) { return NodeIsTerminal(fd) == 1; }

bool WriteStandardStream(std::FILE* stream, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           !std::ferror(stream);
}

bool FlushStandardStream(std::FILE* stream) {
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

int OpenInputFile(const std::string& name) { return open(name.c_str(), O_RDONLY | O_CLOEXEC); }

int WriteErrorNumber() { return errno; }

}  // namespace lines
