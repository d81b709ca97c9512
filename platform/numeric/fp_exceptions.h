#pragma once
// The errors the programs can raise. A handler that lets one escape has it shown by the
// application's error report, which words each floating-point event; an EConvertError
// carries the words of the program that raised it.
#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A floating-point event stopped the computation; the unit must be reset before going on.
// Its message is its class's name.
class EMathError : public Exception {
  using Exception::Exception;
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("EOverflow") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("EZeroDivide") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("EInvalidOp") {}
};

// A text that is not a number.
class EConvertError : public Exception {
  using Exception::Exception;
};
