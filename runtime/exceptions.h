// The error classes of the program. Every failure travels as one of these to
// the single error display; the message is UTF-8 text shown as it stands.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;

    // "'<text>' is not a valid <kind> value", built in one allocation: the
    // text may be a pasted megabyte.
    static EConvertError NotValid(std::string_view text, std::string_view kind) {
        constexpr std::string_view kIsNotA = "' is not a valid ";
        constexpr std::string_view kValue = " value";
        std::string message;
        message.reserve(1 + text.size() + kIsNotA.size() + kind.size() + kValue.size() +
                        1);  // room for the display's "."
        message += '\'';
        message += text;
        message += kIsNotA;
        message += kind;
        message += kValue;
        return EConvertError(std::move(message));
    }
};

// A number that reads well but lies outside what its field covers, e.g.
// degrees of freedom of 0.
class ERangeError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// Arithmetic faults of the floating-point unit.
class EMathError : public Exception {
    using Exception::Exception;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Memory ran out: an allocation failed (std::bad_alloc), here seen as the
// program's own error. The message fits the string's inline buffer, so
// making the error needs no memory of its own.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// A failed input/output operation; the message carries the error code.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code) : Exception("I/O error " + std::to_string(code)), code_(code) {}
    int Code() const noexcept { return code_; }

private:
    int code_;
};

}  // namespace rt
