// Random requests against dispatch_command: each gets one well-formed answer,
// and no write ever leaves the test's own folder.
#include <gtest/gtest.h>

#include <random>

#include "backup_test_support.h"
#include "core/backup_path.h"
#include "core/dispatch_command.h"

namespace ostrev {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Passes calls inside `root` to the real file system and refuses the rest, so
// a path the checks let through by mistake still cannot land elsewhere.
class JailedFileSystem : public BackupFileSystem {
 public:
  explicit JailedFileSystem(fs::path root) : root_(root.string() + "/") {}

  std::optional<OsFailure> create_directories(const std::string& folder) override {
    ++calls;
    if (!inside(folder + "/")) return refuse(folder);
    return system_file_system().create_directories(folder);
  }
  std::optional<OsFailure> replace_file(const std::string& folder, const std::string& path,
                                        std::string_view content) override {
    ++calls;
    if (!inside(folder + "/") || !inside(path)) return refuse(path);
    return system_file_system().replace_file(folder, path, content);
  }

  int calls = 0;
  std::vector<std::string> outside;

 private:
  bool inside(const std::string& path) const { return path.rfind(root_, 0) == 0; }
  std::optional<OsFailure> refuse(const std::string& path) {
    outside.push_back(path);
    return OsFailure{EACCES, {}};
  }
  std::string root_;
};

class Generator {
 public:
  explicit Generator(const fs::path& root) : root_(root.string()) {}

  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

  std::string text(std::size_t max_length) {
    static const std::string alphabet = "ab/\\.._-:Backup_2024-05-01.json\0żółć\xFF\xC3 ";
    std::string out;
    const std::size_t length = below(max_length + 1);
    for (std::size_t i = 0; i < length; ++i) out += alphabet[below(alphabet.size())];
    return out;
  }

  std::string path() {
    static const char* names[] = {"Backup_2024-05-01.json",
                                  "Backup_1999-12-31.json",
                                  "backup_2024-05-01.json",
                                  "Backup_2024-5-1.json",
                                  ".bashrc",
                                  "Backup_2024-05-01.json.exe",
                                  ""};
    static const char* steps[] = {"a", "..", ".", "b c", "ż", "", "...", "Backup_2024-05-01.json"};
    if (below(4) == 0) {
      // A day file a few clean levels below the folder: these get written.
      std::string clean = root_;
      for (std::size_t i = below(3); i > 0; --i) clean += below(2) ? "/d" : "\\e";
      return clean + "/" + names[below(2)];
    }
    std::string base;
    switch (below(5)) {
      case 0:
        base = root_;
        break;
      case 1:
        base = root_ + "/../..";
        break;
      case 2:
        base = "/nonexistent-ostrev-root";
        break;
      case 3:
        base = "relative";
        break;
      default:
        base = text(20);
    }
    const std::size_t depth = below(5);
    for (std::size_t i = 0; i < depth; ++i) {
      base += below(2) ? "/" : "\\";
      base += steps[below(std::size(steps))];
    }
    base += below(2) ? "/" : "\\";
    base += names[below(std::size(names))];
    if (below(20) == 0) base += std::string(1 + below(300), 'x');  // past a file name's limit
    return base;
  }

  json value(int depth) {
    switch (below(depth > 0 ? 8 : 6)) {
      case 0:
        return nullptr;
      case 1:
        return below(2) == 1;
      case 2:
        return static_cast<std::int64_t>(rng_());
      case 3:
        return std::uniform_real_distribution<double>(-1e9, 1e9)(rng_);
      case 4:
        return path();
      case 5:
        return below(50) == 0 ? std::string(200000, 'q') : text(40);
      case 6: {
        json array = json::array();
        for (std::size_t i = below(4); i > 0; --i) array.push_back(value(depth - 1));
        return array;
      }
      default:
        return args(depth - 1);
    }
  }

  json args(int depth) {
    json object = json::object();
    static const char* keys[] = {"path", "content", "PATH", "extra", ""};
    for (std::size_t i = below(4); i > 0; --i) object[keys[below(std::size(keys))]] = value(depth);
    if (below(3) == 0) {
      object["path"] = path();
      object["content"] = below(2) ? json(text(60)) : value(depth);
    }
    return object;
  }

  std::string name() {
    static const char* names[] = {"get_active_window",
                                  "backup_data_to_path",
                                  "GET_ACTIVE_WINDOW",
                                  "backup_data_to_path\0",
                                  "",
                                  "other"};
    if (below(6) == 0) return text(30);
    std::string chosen = names[below(std::size(names))];
    return chosen;
  }

  std::optional<platform::ForegroundWindow> window() {
    if (below(4) == 0) return std::nullopt;
    return platform::ForegroundWindow{text(30),
                                      below(30) == 0 ? std::string(100000, 'w') : text(300)};
  }

  std::chrono::system_clock::time_point now() {
    using namespace std::chrono;
    const auto limit = system_clock::duration::max().count();
    return system_clock::time_point(
        system_clock::duration(std::uniform_int_distribution<long long>(0, limit)(rng_)));
  }

 private:
  std::mt19937_64 rng_{20240501};
  std::string root_;
};

bool starts_with(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

TEST(DispatchFuzz, EveryRequestGetsOneWellFormedAnswer) {
  testing::TempFolder temp;
  JailedFileSystem files(temp.path());
  Generator gen(temp.path());
  std::optional<platform::ForegroundWindow> window;
  std::chrono::system_clock::time_point now;
  const HostServices services{[&] { return now; }, [&] { return window; }, &files};

  int written = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string name = gen.name();
    const json args = gen.below(10) == 0 ? gen.value(2) : gen.args(2);
    window = gen.window();
    now = gen.now();
    files.calls = 0;

    CommandReply reply;
    ASSERT_NO_THROW(reply = dispatch_command(name, args, services)) << name << " " << args.dump();

    if (name == "get_active_window") {
      if (!window) {
        EXPECT_FALSE(reply.ok);
        EXPECT_EQ(reply.body, "Error: ()");
        continue;
      }
      ASSERT_TRUE(reply.ok);
      const auto event = nlohmann::ordered_json::parse(reply.body);
      ASSERT_EQ(event.size(), 3u);
      EXPECT_EQ(event.begin().key(), "application");
      EXPECT_TRUE(event["window_title"].is_string());
      EXPECT_TRUE(event["timestamp"].is_number_unsigned());
    } else if (name == "backup_data_to_path") {
      const bool args_are_text = args.is_object() && args.contains("path") &&
                                 args["path"].is_string() && args.contains("content") &&
                                 args["content"].is_string();
      if (!args_are_text) {
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(starts_with(reply.body, "invalid argument `")) << reply.body;
        EXPECT_EQ(files.calls, 0);
        continue;
      }
      const std::string path = args["path"];
      const bool accepted = std::holds_alternative<BackupTarget>(check_backup_path(path));
      if (!accepted) {
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(starts_with(reply.body, "Failed to write to path: the ")) << reply.body;
        EXPECT_EQ(files.calls, 0) << path;
        continue;
      }
      if (reply.ok) {
        EXPECT_EQ(reply.body, "null");
        const auto target = std::get<BackupTarget>(check_backup_path(path));
        EXPECT_EQ(testing::read_bytes(target.file), args["content"].get<std::string>());
        ++written;
      } else {
        EXPECT_TRUE(starts_with(reply.body, "Failed to write to path: ") ||
                    starts_with(reply.body, "Failed to create directory: "))
            << reply.body;
        // The system's message and code close the text.
        EXPECT_EQ(reply.body.back(), ')') << reply.body;
      }
    } else {
      EXPECT_FALSE(reply.ok);
      EXPECT_EQ(reply.body, "command " + name + " not found");
    }
  }
  // The run reaches real writes, not only refusals.
  EXPECT_GT(written, 30);
  // Accepted paths outside the folder are the only calls the jail refused.
  for (const auto& path : files.outside) {
    EXPECT_FALSE(starts_with(path, temp.path().string() + "/")) << path;
  }
}

}  // namespace
}  // namespace ostrev
