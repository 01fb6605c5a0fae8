// The POSIX streams, used on Linux and under node (whose descriptors are the
// host's own); the terminal test is apart, in terminal_test.cpp, since node
// answers it differently.
#include "lines/platform_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lines {

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareStandardStreams() {}

long ReadInput(int fd, char* buffer, std::size_t size) { return read(fd, buffer, size); }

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
