// SPDX-License-Identifier: MIT
// The program's one error type: whatever escapes is shown by the application's error display.
#pragma once

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception
{
public:
    // The message in UTF-8.
    explicit Exception(std::string message) : message_(std::move(message)) { }
    const std::string &Message() const { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Memory ran short: the error display gives its box the memory reserve.
class OutOfMemoryError : public Exception
{
public:
    using Exception::Exception;
};
