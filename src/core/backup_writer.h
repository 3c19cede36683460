#pragma once
// The file work behind backup_data_to_path, behind an interface so tests can
// keep every write inside a folder of their own.
#include <optional>
#include <string>
#include <string_view>

#include "core/error_text.h"

namespace ostrev {

class BackupFileSystem {
 public:
  virtual ~BackupFileSystem() = default;
  // Creates `folder` and every missing folder above it; existing ones stay.
  virtual std::optional<OsFailure> create_directories(const std::string& folder) = 0;
  // Replaces `path` whole with `content`: written to a temporary file in
  // `folder`, flushed to disk, then renamed over the old file, so a failed
  // write leaves the previous file as it was.
  virtual std::optional<OsFailure> replace_file(const std::string& folder, const std::string& path,
                                                std::string_view content) = 0;
};

// The system's file system.
BackupFileSystem& system_file_system();

}  // namespace ostrev
