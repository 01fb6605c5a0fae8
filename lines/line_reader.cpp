#include "lines/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "lines/platform_streams.h"

namespace lines {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
// A line buffer grown beyond this by a long line is given back before the
// next line, so one long line does not keep its memory for the whole run.
constexpr std::size_t kKeptCapacity = 1024 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(kBufferBytes) {}

bool LineReader::Fill() {
    if (at_end_ || error_ != 0) return false;
    for (;;) {
        const long n = ReadInput(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            at_end_ = true;
            return false;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

void LineReader::Append(Line& line, const char* bytes, std::size_t count) {
    line.bytes += count;
    if (line.shortened) return;
    try {
        line.text.append(bytes, count);
    } catch (const std::bad_alloc&) {
        line.shortened = true;
    } catch (const std::length_error&) {
        line.shortened = true;
    }
    if (!line.shortened) return;
    // The failed append left the text as it was; keep its first bytes, made
    // up from the new bytes when the text was shorter, and give back the rest.
    // Should even that fail, the text keeps what it has.
    try {
        if (line.text.size() < kShortenedBytes) {
            line.text.append(bytes, std::min(count, kShortenedBytes - line.text.size()));
        }
    } catch (const std::exception&) {
    }
    line.text.resize(std::min(line.text.size(), kShortenedBytes));
    line.text.shrink_to_fit();
}

bool LineReader::Next(Line& line) {
    if (line.text.capacity() > kKeptCapacity) std::string().swap(line.text);
    line.text.clear();
    line.bytes = 0;
    line.shortened = false;

    bool took_any = false;
    bool ended = false;
    char last = '\0';
    while (!ended) {
        if (begin_ == end_ && !Fill()) break;
        took_any = true;
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const void* newline = std::memchr(start, '\n', available);
        const std::size_t count =
            newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - start)
                               : available;
        if (count > 0) {
            Append(line, start, count);
            last = start[count - 1];
        }
        begin_ += count;
        if (newline != nullptr) {
            ++begin_;
            ended = true;
        }
    }
    if (error_ != 0 || !took_any) return false;

    if (first_line_) {
        first_line_ = false;
        if (std::string_view(line.text).starts_with(kByteOrderMark)) {
            line.text.erase(0, kByteOrderMark.size());
            line.bytes -= kByteOrderMark.size();
            // An input of only the mark has no line.
            if (!ended && line.bytes == 0) return false;
        }
    }
    if (line.bytes > 0 && last == '\r') {
        --line.bytes;
        if (!line.shortened) line.text.pop_back();
    }
    return true;
}

}  // namespace lines
