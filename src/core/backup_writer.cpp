#include "core/backup_writer.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "platform/text_units.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace ostrev {
namespace {

// A name no other writer uses at the same moment; creation refuses clashes.
std::string temporary_name(const std::string& folder, char separator) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
  const unsigned long process = GetCurrentProcessId();
#else
  const unsigned long process = static_cast<unsigned long>(::getpid());
#endif
  std::string name = folder;
  if (name.empty() || name.back() != separator) name += separator;
  return name + ".ostrev-backup-" + std::to_string(process) + "-" + std::to_string(ticks) + "-" +
         std::to_string(counter++) + ".tmp";
}

#ifdef _WIN32

std::wstring wide(const std::string& utf8) {
  const std::u16string units = platform::utf8_to_utf16_lossy(utf8);
  return std::wstring(units.begin(), units.end());
}

OsFailure last_failure() { return OsFailure{static_cast<int>(GetLastError()), {}}; }

class WindowsFileSystem final : public BackupFileSystem {
 public:
  std::optional<OsFailure> create_directories(const std::string& folder) override {
    const std::wstring path = wide(folder);
    // Levels below the root: a drive or a share (server and share name) exists
    // or not but cannot be made.
    std::size_t first = 1;
    if (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\') {
      const auto server_end = path.find(L'\\', 2);
      const auto share_end =
          server_end == std::wstring::npos ? std::wstring::npos : path.find(L'\\', server_end + 1);
      if (share_end == std::wstring::npos) return std::nullopt;
      first = share_end + 1;
    } else if (path.size() >= 3 && path[1] == L':') {
      first = 3;
    }
    // Each prefix ending before a separator is one folder level.
    for (std::size_t i = first; i <= path.size(); ++i) {
      if (i < path.size() && path[i] != L'\\') continue;
      const std::wstring level = path.substr(0, i);
      const DWORD attributes = GetFileAttributesW(level.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        return OsFailure{ERROR_DIRECTORY, {}};
      }
      if (!CreateDirectoryW(level.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return last_failure();
      }
    }
    return std::nullopt;
  }

  std::optional<OsFailure> replace_file(const std::string& folder, const std::string& path,
                                        std::string_view content) override {
    const std::wstring temporary = wide(temporary_name(folder, '\\'));
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return last_failure();
    std::size_t written = 0;
    while (written < content.size()) {
      const DWORD chunk =
          static_cast<DWORD>(std::min<std::size_t>(content.size() - written, 1 << 30));
      DWORD done = 0;
      if (!WriteFile(file, content.data() + written, chunk, &done, nullptr)) {
        const OsFailure failure = last_failure();
        CloseHandle(file);
        DeleteFileW(temporary.c_str());
        return failure;
      }
      written += done;
    }
    if (!FlushFileBuffers(file)) {
      const OsFailure failure = last_failure();
      CloseHandle(file);
      DeleteFileW(temporary.c_str());
      return failure;
    }
    CloseHandle(file);
    if (!MoveFileExW(temporary.c_str(), wide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      const OsFailure failure = last_failure();
      DeleteFileW(temporary.c_str());
      return failure;
    }
    return std::nullopt;
  }
};

#else

OsFailure last_failure() { return OsFailure{errno, {}}; }

class PosixFileSystem final : public BackupFileSystem {
 public:
  std::optional<OsFailure> create_directories(const std::string& folder) override {
    for (std::size_t i = 1; i <= folder.size(); ++i) {
      if (i < folder.size() && folder[i] != '/') continue;
      const std::string level = folder.substr(0, i);
      if (::mkdir(level.c_str(), 0777) == 0) continue;
      if (errno != EEXIST) return last_failure();
      struct stat info {};
      if (::stat(level.c_str(), &info) != 0) return last_failure();
      if (!S_ISDIR(info.st_mode)) return OsFailure{ENOTDIR, {}};
    }
    return std::nullopt;
  }

  std::optional<OsFailure> replace_file(const std::string& folder, const std::string& path,
                                        std::string_view content) override {
    const std::string temporary = temporary_name(folder, '/');
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return last_failure();
    auto fail = [&](OsFailure failure) {
      ::close(fd);
      ::unlink(temporary.c_str());
      return failure;
    };
    // The new file keeps the old one's permissions, as an in-place write would.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      ::fchmod(fd, old.st_mode & 07777);
    }
    std::size_t written = 0;
    while (written < content.size()) {
      const ssize_t done = ::write(fd, content.data() + written, content.size() - written);
      if (done < 0) {
        if (errno == EINTR) continue;
        return fail(last_failure());
      }
      written += static_cast<std::size_t>(done);
    }
    if (::fsync(fd) != 0) return fail(last_failure());
    if (::close(fd) != 0) {
      const OsFailure failure = last_failure();
      ::unlink(temporary.c_str());
      return failure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      const OsFailure failure = last_failure();
      ::unlink(temporary.c_str());
      return failure;
    }
    // Make the rename itself durable; a failure here loses nothing written.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return std::nullopt;
  }
};

#endif

}  // namespace

BackupFileSystem& system_file_system() {
#ifdef _WIN32
  static WindowsFileSystem files;
#else
  static PosixFileSystem files;
#endif
  return files;
}

}  // namespace ostrev
