#include "core/host_requests.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

#include "core/backup_path.h"

namespace ostrev {
namespace {

constexpr const char* kBackupRequest = "backup_data_to_path";

const char* json_type_name(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::binary:
      return "binary data";
    default:
      return "a value of no known type";
  }
}

// Reads one text argument, or says why it cannot, naming the key and the
// request.
std::variant<std::string, std::string> text_argument(const nlohmann::json& args, const char* key,
                                                     const char* request) {
  const std::string prefix =
      std::string("invalid argument `") + key + "` for request `" + request + "`: ";
  if (!args.is_object() || !args.contains(key)) {
    return std::variant<std::string, std::string>(
        std::in_place_index<1>, prefix + "the required key " + key + " is missing");
  }
  const auto& value = args.at(key);
  if (!value.is_string()) {
    return std::variant<std::string, std::string>(
        std::in_place_index<1>, prefix + "expected text, found " + json_type_name(value));
  }
  return std::variant<std::string, std::string>(std::in_place_index<0>, value.get<std::string>());
}

}  // namespace

CommandReply get_active_window(const HostServices& services) {
  // Read before the query: the timestamp is when the request began.
  const auto since_epoch = services.clock().time_since_epoch();
  if (since_epoch.count() < 0) {
    std::fputs("Time went backwards\n", stderr);
    std::fflush(stderr);
    std::_Exit(101);
  }
  const auto seconds = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count());

  const auto window = services.foreground_window();
  if (!window) return {false, "Error: ()"};

  nlohmann::ordered_json event;
  event["application"] = window->application;
  event["window_title"] = window->title;
  event["timestamp"] = seconds;
  // Names and titles come from other programs: bytes that are not UTF-8
  // become U+FFFD instead of failing the answer.
  return {true, event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

CommandReply backup_data_to_path(const nlohmann::json& args, const HostServices& services) {
  auto path = text_argument(args, "path", kBackupRequest);
  if (path.index() == 1) return {false, std::get<1>(path)};
  auto content = text_argument(args, "content", kBackupRequest);
  if (content.index() == 1) return {false, std::get<1>(content)};

  auto target = check_backup_path(std::get<0>(path));
  if (const auto* refusal = std::get_if<std::string>(&target)) {
    return {false, "Failed to write to path: " + *refusal};
  }
  const auto& checked = std::get<BackupTarget>(target);
  if (auto failure = services.files->create_directories(checked.folder)) {
    return {false, "Failed to create directory: " + error_text(*failure)};
  }
  if (auto failure =
          services.files->replace_file(checked.folder, checked.file, std::get<0>(content))) {
    return {false, "Failed to write to path: " + error_text(*failure)};
  }
  return {true, "null"};
}

}  // namespace ostrev
