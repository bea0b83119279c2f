// SPDX-License-Identifier: MIT
// The program's one error type: whatever escapes is shown by the application's error display.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(const QString &message) : message_(message), utf8_(message.toUtf8()) { }
    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Memory ran short: the error display gives its box the memory reserve (MemoryReserve.h).
class OutOfMemoryError : public Exception
{
public:
    using Exception::Exception;
};
