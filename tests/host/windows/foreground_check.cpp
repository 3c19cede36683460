// Runs under Wine: the Win32 foreground-window query and the backup writer,
// end to end. This program carries the host's version resource, so its own
// window must read as "Ostrev". Prints one line per check; the exit status
// is the number of failed checks.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: the version API needs its types.
#include <winver.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/dispatch_command.h"
#include "platform/foreground_window.h"

namespace {

using ostrev::platform::ForegroundWindow;
using ostrev::platform::query_foreground_window;

int failures = 0;

// Flushes after every line so each result reaches the output at once, even if the program is later
// killed.
void check(bool passed, const std::string& name, const std::string& detail = {}) {
  std::printf("%s %s%s%s\n", passed ? "PASS" : "FAIL", name.c_str(), detail.empty() ? "" : ": ",
              detail.c_str());
  std::fflush(stdout);
  if (!passed) ++failures;
}

// Drains every message queued for this thread without blocking, so windows made here keep
// answering while the checks poll.
void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Waits up to ten seconds for the query to satisfy `done`.
std::optional<ForegroundWindow> wait_for(const std::function<bool(const ForegroundWindow&)>& done,
                                         const std::function<void()>& nudge = {}) {
  std::optional<ForegroundWindow> last;
  // 200 tries of 50 ms make the ten seconds. The last reading is returned even when done never
  // held, so a failure can show what was seen. The nudge runs before each query.
  for (int i = 0; i < 200; ++i) {
    pump();
    if (nudge) nudge();
    last = query_foreground_window();
    if (last && done(*last)) return last;
    Sleep(50);
  }
  return last;
}

std::string describe(const std::optional<ForegroundWindow>& window) {
  if (!window) return "no foreground window";
  return "\"" + window->application + "\" / \"" + window->title + "\"";
}

std::string utf8(const std::wstring& text) {
  // The first call, with no output buffer, returns the byte count and the second fills the string;
  // an empty input gives an empty result.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::string repeat(const std::string& unit, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += unit;
  return out;
}

HWND create_window(const wchar_t* title, HWND parent) {
  // The class is registered once per process. Child windows are visible children, and others are
  // visible top-level windows.
  static bool registered = false;
  if (!registered) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"OstrevCheck";
    RegisterClassW(&window_class);
    registered = true;
  }
  const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  return CreateWindowExW(0, L"OstrevCheck", title, style, 20, 20, 400, 300, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

PROCESS_INFORMATION start(const std::wstring& command_line) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command-line buffer, so a writable copy is passed. On
  // failure the zeroed result makes stop do nothing.
  std::wstring line = command_line;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    check(false, "start " + utf8(command_line), "error " + std::to_string(GetLastError()));
  }
  return process;
}

void stop(PROCESS_INFORMATION& process) {
  if (process.hProcess == nullptr) return;
  TerminateProcess(process.hProcess, 0);
  // Waits up to five seconds for the exit before closing both handles. Zeroing the struct makes a
  // second stop harmless.
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  process = {};
}

std::wstring own_folder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  // Keeps the trailing backslash so a file name can be appended directly.
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The inner window of a store app: a child of the frame host's window, in
// another process, holding the keyboard focus.
int run_inner(HWND frame) {
  HWND child = create_window(L"inner", frame);
  if (child == nullptr) return 1;
  // Joining input with the frame's thread lets this process give the keyboard focus to its child
  // of another process's window. Focus is taken back every 20 ms for thirty seconds.
  AttachThreadInput(GetCurrentThreadId(), GetWindowThreadProcessId(frame, nullptr), TRUE);
  const ULONGLONG deadline = GetTickCount64() + 30000;
  while (GetTickCount64() < deadline) {
    pump();
    if (GetFocus() != child) SetFocus(child);
    Sleep(20);
  }
  return 0;
}

void check_own_window() {
  HWND window = create_window(L"OSTREV", nullptr);
  // SetForegroundWindow is repeated as the nudge because the window may not come to the front at
  // the first call.
  auto found = wait_for([](const ForegroundWindow& w) { return w.title == "OSTREV"; },
                        [&] { SetForegroundWindow(window); });
  check(found && found->application == "Ostrev" && found->title == "OSTREV",
        "own window reads Ostrev / OSTREV", describe(found));

  const auto reply = ostrev::dispatch_command("get_active_window", nlohmann::json::object());
  // Only the prefix is compared because the timestamp changes from call to call.
  check(reply.ok && reply.body.rfind(
                        R"({"application":"Ostrev","window_title":"OSTREV","timestamp":)", 0) == 0,
        "get_active_window answers the WindowEvent", reply.body);

  // Each U+017C is one UTF-16 unit and two UTF-8 bytes, so the expected 254 units are 508 bytes.
  const std::wstring polish(300, L'\u017C');
  SetWindowTextW(window, polish.c_str());
  found = wait_for([](const ForegroundWindow& w) { return w.title != "OSTREV"; });
  check(found && found->title == repeat("\u017C", 254), "300-unit title cut to 254 units",
        describe(found));

  // 253 units of 'a', then U+1F600 as a surrogate pair in units 254 and 255, so a 254-unit cut
  // keeps only the high surrogate and all of the 'b's go.
  std::wstring split(253, L'a');
  split += L"\U0001F600";
  split += std::wstring(45, L'b');
  SetWindowTextW(window, split.c_str());
  found = wait_for([](const ForegroundWindow& w) { return w.title.rfind("aaa", 0) == 0; });
  check(found && found->title == std::string(253, 'a') + "\xEF\xBF\xBD",
        "pair split by the cut becomes U+FFFD", describe(found));

  // An empty title still carries the application name.
  SetWindowTextW(window, L"");
  found = wait_for([](const ForegroundWindow& w) { return w.title.empty(); });
  check(found && found->title.empty() && found->application == "Ostrev", "untitled window",
        describe(found));
  DestroyWindow(window);
}

void check_plain_helper() {
  // A copy of the window helper under another file name. The expected name drops only ".exe" and
  // keeps ".test".
  auto helper = start(L"\"" + own_folder() + L"pomocnik.test.exe\" Pomocnik");
  auto found = wait_for([](const ForegroundWindow& w) { return w.title == "Pomocnik"; });
  check(found && found->application == "pomocnik.test",
        "program without version resource named by its file name", describe(found));
  stop(helper);
}

void check_frame_host() {
  // A helper copy named like the frame host, showing its own window with no child yet.
  auto frame_host = start(L"\"" + own_folder() + L"ApplicationFrameHost.exe\" Ramka");
  auto found = wait_for([](const ForegroundWindow& w) { return w.title == "Ramka"; });
  check(found && found->application == "ApplicationFrameHost",
        "frame host with no app inside keeps its own name", describe(found));

  // Finds the helper's top-level window by the helper's class and title, so its handle can be
  // handed to the inner process.
  HWND frame = FindWindowW(L"OstrevCheckHelper", L"Ramka");
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  // Restarts this program in --inner mode with the frame's handle as a decimal number, which main
  // reads back with stoull. The expected result pairs the inner process's name with the frame's
  // title.
  auto inner = start(L"\"" + std::wstring(self) + L"\" --inner " +
                     std::to_wstring(reinterpret_cast<std::uintptr_t>(frame)));
  found = wait_for([](const ForegroundWindow& w) { return w.application == "Ostrev"; });
  check(found && found->application == "Ostrev" && found->title == "Ramka",
        "store app inside the frame host named by its own program", describe(found));
  stop(inner);
  stop(frame_host);
}

std::string read_file(const std::wstring& path) {
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // "<missing>" tells an absent file apart from an empty one; reading goes on in 4096-byte chunks
  // until ReadFile returns no bytes.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string content;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    content.append(buffer, read);
  }
  CloseHandle(file);
  return content;
}

ostrev::CommandReply backup(const std::string& path, const std::string& content) {
  return ostrev::dispatch_command("backup_data_to_path", {{"path", path}, {"content", content}});
}

void check_backups() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // The process id keeps folders of different runs apart.
  const std::wstring root =
      std::wstring(temp) + L"ostrev-check-" + std::to_wstring(GetCurrentProcessId());
  const std::string base = utf8(root);
  const std::string nested = base + "\\a\\b\\c\\Backup_2024-05-01.json";

  auto reply = backup(nested, "{\"entries\":[]} \u017C");
  // A successful write answers with the body "null".
  check(reply.ok && reply.body == "null", "backup creates missing folders", reply.body);
  check(read_file(root + L"\\a\\b\\c\\Backup_2024-05-01.json") == "{\"entries\":[]} \u017C",
        "backup holds the UTF-8 text");
  // The shorter second write must leave no tail of the longer first content.
  reply = backup(nested, "short");
  check(reply.ok && read_file(root + L"\\a\\b\\c\\Backup_2024-05-01.json") == "short",
        "second shorter backup replaces the whole", reply.body);

  reply = backup(base + "/a/b/c/Backup_2024-05-02.json", "");
  check(reply.ok && read_file(root + L"\\a\\b\\c\\Backup_2024-05-02.json").empty(),
        "forward slashes and empty content", reply.body);

  // A folder stands where the file should go, so the write fails and the reply carries the
  // system's error.
  CreateDirectoryW((root + L"\\Backup_2024-05-03.json").c_str(), nullptr);
  reply = backup(base + "\\Backup_2024-05-03.json", "x");
  check(!reply.ok && reply.body.rfind("Failed to write to path: ", 0) == 0 &&
            reply.body.find(" (os error ") != std::string::npos,
        "path naming a folder is refused with the system's message", reply.body);

  // One parent component is an existing file, so folder creation fails before any write.
  reply = backup(base + "\\a\\b\\c\\Backup_2024-05-01.json\\Backup_2024-05-04.json", "x");
  check(!reply.ok && reply.body.rfind("Failed to create directory: ", 0) == 0 &&
            reply.body.find(" (os error ") != std::string::npos,
        "parent running through a file is refused", reply.body);

  // A relative path is refused with a fixed message.
  reply = backup("a\\Backup_2024-05-01.json", "x");
  check(!reply.ok && reply.body == "Failed to write to path: the path is not absolute",
        "relative path refused", reply.body);
  // A ".." step is refused by name, even where it would resolve inside the temporary folder.
  reply = backup(base + "\\..\\Backup_2024-05-01.json", "x");
  check(!reply.ok &&
            reply.body == "Failed to write to path: the path has a \".\" or \"..\" component",
        "parent step refused", reply.body);
}

std::string version_string(const std::vector<unsigned char>& data, const wchar_t* key) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\000004b0\\") + key;
  // The reported length counts the terminating null, hence length - 1; a length of zero counts as
  // no value.
  if (!VerQueryValueW(data.data(), query.c_str(), &value, &length) || length == 0) return {};
  return utf8(std::wstring(static_cast<const wchar_t*>(value), length - 1));
}

#pragma pack(push, 2)
// Packing by 2 matches the 14-byte layout of an icon group entry in the resource; natural
// alignment would misplace the fields after bit_count.
struct IconGroupEntry {
  BYTE width, height, colors, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// The metadata the program file itself carries.
void check_metadata() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  DWORD ignored = 0;
  // GetFileVersionInfoSizeW returns 0 when there is no version resource, which leaves data empty
  // and read false.
  std::vector<unsigned char> data(GetFileVersionInfoSizeW(self, &ignored));
  const bool read =
      !data.empty() && GetFileVersionInfoW(self, 0, static_cast<DWORD>(data.size()), data.data());
  check(read && version_string(data, L"FileVersion") == "0.1.85" &&
            version_string(data, L"ProductVersion") == "0.1.85" &&
            version_string(data, L"FileDescription") == "Ostrev" &&
            version_string(data, L"ProductName") == "Ostrev",
        "version resource: 0.1.85, Ostrev");
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // MAKELONG(1, 0) puts 1 in the low word and 0 in the high word, so MS reads as 0.1; MAKELONG(0,
  // 85) puts 85 high and 0 low, so LS reads as 85.0.
  check(read && VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
            fixed->dwFileVersionMS == MAKELONG(1, 0) && fixed->dwFileVersionLS == MAKELONG(0, 85),
        "fixed file version 0.1.85.0");

  // Resource type 24 is RT_MANIFEST; the manifest text is not null-terminated, so its length comes
  // from SizeofResource.
  HRSRC manifest = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  const char* text =
      manifest ? static_cast<const char*>(LockResource(LoadResource(nullptr, manifest))) : nullptr;
  const std::string manifest_text =
      text ? std::string(text, SizeofResource(nullptr, manifest)) : std::string();
  check(manifest_text.find("Microsoft.Windows.Common-Controls") != std::string::npos &&
            manifest_text.find("version=\"6.0.0.0\"") != std::string::npos,
        "manifest asks for common controls 6");

  // Resource type 14 is RT_GROUP_ICON.
  HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));
  const auto* header =
      group ? static_cast<const WORD*>(LockResource(LoadResource(nullptr, group))) : nullptr;
  bool has_256 = false;
  if (header != nullptr) {
    // The group header is three WORDs (reserved, type, count), so entries start at header + 3 and
    // header[2] is their count; a width and height of 0 mean 256.
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 3);
    for (WORD i = 0; i < header[2]; ++i) {
      has_256 |= entries[i].width == 0 && entries[i].height == 0 && entries[i].bit_count == 32;
    }
  }
  check(has_256, "icon group holds a 256 x 256, 32-bit image");
}

}  // namespace

int main(int argc, char** argv) {
  // The --inner mode is the child process that check_frame_host starts.
  if (argc == 3 && std::string(argv[1]) == "--inner") {
    return run_inner(reinterpret_cast<HWND>(std::stoull(argv[2])));
  }
  check_metadata();
  check_own_window();
  check_plain_helper();
  check_frame_host();
  check_backups();
  std::printf("%d failed\n", failures);
  return failures;
}
