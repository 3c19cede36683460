#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: the version API needs its types.
#include <winver.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/foreground_window.h"
#include "platform/text_units.h"

namespace ostrev::platform {
namespace {

std::u16string to_units(const wchar_t* text, std::size_t length) {
  return std::u16string(text, text + length);
}

// The full path of the process's executable, or nothing when the process
// cannot be opened or its path does not fit or is not valid UTF-16.
std::optional<std::wstring> executable_path(DWORD process_id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return std::nullopt;
  wchar_t buffer[260];
  DWORD size = 260;
  const BOOL read = QueryFullProcessImageNameW(process, 0, buffer, &size);
  CloseHandle(process);
  if (!read) return std::nullopt;
  std::wstring path(buffer, size);
  if (!utf16_to_utf8_strict(to_units(path.data(), path.size()))) return std::nullopt;
  return path;
}

std::wstring file_name(const std::wstring& path) {
  const auto separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring stem(const std::wstring& path) {
  const std::wstring name = file_name(path);
  const auto dot = name.find_last_of(L'.');
  if (dot == std::wstring::npos || dot == 0) return name;
  return name.substr(0, dot);
}

// The version resource's FileDescription through its first translation, read
// afresh every time: an updated program may describe itself differently.
std::wstring file_description(const std::wstring& path) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return {};

  struct Translation {
    WORD language;
    WORD code_page;
  };
  void* block = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &block, &length) ||
      block == nullptr || length < sizeof(Translation)) {
    return {};
  }
  const auto* first = static_cast<const Translation*>(block);
  wchar_t key[64];
  std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\FileDescription",
                static_cast<unsigned>(first->language), static_cast<unsigned>(first->code_page));
  void* value = nullptr;
  if (!VerQueryValueW(data.data(), key, &value, &length) || value == nullptr) return {};
  std::wstring description(static_cast<const wchar_t*>(value), length);
  const auto begin = description.find_first_not_of(L'\0');
  if (begin == std::wstring::npos) return {};
  const auto end = description.find_last_not_of(L'\0');
  return description.substr(begin, end - begin + 1);
}

std::wstring application_name(const std::wstring& path) {
  std::wstring description = file_description(path);
  return description.empty() ? stem(path) : description;
}

}  // namespace

std::optional<ForegroundWindow> query_foreground_window() {
  HWND window = GetForegroundWindow();
  if (window == nullptr) return std::nullopt;
  RECT rect;
  if (!GetWindowRect(window, &rect)) return std::nullopt;

  wchar_t title[255];
  const int title_length = GetWindowTextW(window, title, 255);
  std::string utf8_title = utf16_to_utf8_lossy(
      to_units(title, title_length > 0 ? static_cast<std::size_t>(title_length) : 0));

  DWORD process_id = 0;
  const DWORD thread_id = GetWindowThreadProcessId(window, &process_id);
  auto path = executable_path(process_id);
  if (!path) return std::nullopt;
  std::wstring name = application_name(*path);

  // A store app's window is a frame drawn by ApplicationFrameHost.exe; the app
  // itself owns the window that has the focus inside it.
  if (file_name(*path) == L"ApplicationFrameHost.exe") {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(thread_id, &info)) {
      HWND inner = info.hwndFocus != nullptr ? info.hwndFocus : info.hwndActive;
      DWORD inner_process = 0;
      if (inner != nullptr && GetWindowThreadProcessId(inner, &inner_process) != 0) {
        if (auto inner_path = executable_path(inner_process)) name = application_name(*inner_path);
      }
    }
  }

  return ForegroundWindow{utf16_to_utf8_lossy(to_units(name.data(), name.size())),
                          std::move(utf8_title)};
}

}  // namespace ostrev::platform
