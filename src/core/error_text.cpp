#include "core/error_text.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/text_units.h"
#else
#include <cstring>
#endif

namespace ostrev {
namespace {

std::string system_message(int code) {
#ifdef _WIN32
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string message;
  if (length > 0 && buffer != nullptr) {
    message = platform::utf16_to_utf8_lossy(std::u16string(buffer, buffer + length));
  }
  if (buffer != nullptr) LocalFree(buffer);
  while (!message.empty() &&
         (message.back() == '\r' || message.back() == '\n' || message.back() == ' ')) {
    message.pop_back();
  }
  if (message.empty()) message = "Unknown error " + std::to_string(code);
  return message;
#else
  char buffer[256];
  // The GNU strerror_r may return a static text instead of filling the buffer.
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
  return strerror_r(code, buffer, sizeof buffer);
#else
  if (strerror_r(code, buffer, sizeof buffer) != 0) return "Unknown error " + std::to_string(code);
  return buffer;
#endif
#endif
}

}  // namespace

std::string error_text(const OsFailure& failure) {
  if (failure.code == 0) return failure.description;
  return system_message(failure.code) + " (os error " + std::to_string(failure.code) + ")";
}

}  // namespace ostrev
