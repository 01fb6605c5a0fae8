// Reads the lines of one input, byte for byte, from a file descriptor.
//
// A line ends at LF; a CR right before the end of a line is dropped, so CR LF
// works as LF. A last line without LF counts when it has any byte. A UTF-8
// byte-order mark at the very start of the input is skipped.
//
// A line is held whole unless memory runs out while it grows: then only its
// first bytes are kept and the rest is read and counted, so the caller can
// still answer it. Memory stays within a small multiple of the longest line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lines {

struct Line {
    std::string text;         // the line without its end; its first bytes when shortened
    std::uint64_t bytes = 0;  // the length of the whole line without its end
    bool shortened = false;   // memory ran out, text holds only the first bytes
};

class LineReader {
public:
    explicit LineReader(int fd);

    // Reads the next line into `line`. False at the end of the input and on a
    // read error (Error() then gives the errno); a line cut short by a read
    // error is dropped.
    bool Next(Line& line);
    int Error() const { return error_; }

    // How many bytes a shortened line keeps at least (less only when memory
    // allows no more).
    static constexpr std::size_t kShortenedBytes = 64;

private:
    bool Fill();
    void Append(Line& line, const char* bytes, std::size_t count);

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool first_line_ = true;
    bool at_end_ = false;
    int error_ = 0;
};

}  // namespace lines
