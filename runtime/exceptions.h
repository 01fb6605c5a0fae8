// The error classes of the program. Every failure travels as one of these to
// the single error display; the message is UTF-8 text shown as it stands.
#pragma once

#include <exception>
#include <string>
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
    using Exception::Exception;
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

// A failed input/output operation; the message carries the error code.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code)
        : Exception("I/O error " + std::to_string(code)), code_(code) {}
    int Code() const noexcept { return code_; }

private:
    int code_;
};

}  // namespace rt
