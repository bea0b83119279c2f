// SPDX-License-Identifier: MIT
// The error display's texts, and which of them a caught exception is shown with.
#include "ErrorText.h"

#include "Exception.h"

#include <exception>
#include <new>

namespace {

const char *const OutOfMemoryMessage = "Nedostatek paměti";

std::string UnexpectedErrorMessage(const std::string &detail)
{
    const char *const space = " \t\n\v\f\r";
    const std::size_t first = detail.find_first_not_of(space);
    const std::string message = "Neočekávaná chyba";
    if (first == std::string::npos)
        return message;
    return message + ": " + detail.substr(first, detail.find_last_not_of(space) - first + 1);
}

} // namespace

std::string WithFullStop(std::string message)
{
    // A character beyond ASCII ends in a byte above '.' in UTF-8, as it is in UTF-16.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

void ShowCaught(const std::function<void(const Exception &)> &show)
{
    try {
        throw;
    } catch (const Exception &error) {
        show(error);
    } catch (const std::bad_alloc &) {
        show(OutOfMemoryError(OutOfMemoryMessage));
    } catch (const std::exception &error) {
        show(Exception(UnexpectedErrorMessage(error.what())));
    } catch (...) {
        show(Exception(UnexpectedErrorMessage("")));
    }
}
