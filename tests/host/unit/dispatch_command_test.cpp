#include "core/dispatch_command.h"

#include <gtest/gtest.h>

#include <vector>

namespace ostrev {
namespace {

using namespace std::chrono;
using nlohmann::json;

// Records every call and touches nothing.
class RecordingFileSystem : public BackupFileSystem {
 public:
  std::optional<OsFailure> create_directories(const std::string& folder) override {
    calls.push_back("mkdir " + folder);
    return std::nullopt;
  }
  std::optional<OsFailure> replace_file(const std::string&, const std::string& path,
                                        std::string_view content) override {
    calls.push_back("write " + path + " " + std::string(content));
    return std::nullopt;
  }
  std::vector<std::string> calls;
};

struct Fixture {
  RecordingFileSystem files;
  std::optional<platform::ForegroundWindow> window = platform::ForegroundWindow{"Ostrev", "OSTREV"};
  system_clock::time_point now = system_clock::time_point(seconds(1714557600) + milliseconds(999));
  std::vector<std::string> order;

  HostServices services() {
    return HostServices{[this] {
                          order.push_back("clock");
                          return now;
                        },
                        [this] {
                          order.push_back("query");
                          return window;
                        },
                        &files};
  }
};

struct NameCase {
  const char* label;
  const char* name;
  bool known;
};

class DispatchNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DispatchNameTest, MatchesWholeNameWithCase) {
  Fixture fixture;
  const auto& param = GetParam();
  const json args = {{"path", "/x/Backup_2024-05-01.json"}, {"content", "{}"}};
  const auto reply = dispatch_command(param.name, args, fixture.services());
  if (param.known) {
    EXPECT_TRUE(reply.ok) << reply.body;
  } else {
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.body, std::string("command ") + param.name + " not found");
    EXPECT_TRUE(fixture.order.empty());
    EXPECT_TRUE(fixture.files.calls.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Names, DispatchNameTest,
                         ::testing::Values(NameCase{"active_window", "get_active_window", true},
                                           NameCase{"backup", "backup_data_to_path", true},
                                           NameCase{"upper_case", "Get_Active_Window", false},
                                           NameCase{"all_caps", "BACKUP_DATA_TO_PATH", false},
                                           NameCase{"prefix", "get_active", false},
                                           NameCase{"trailing_space", "get_active_window ", false},
                                           NameCase{"unknown", "delete_everything", false},
                                           NameCase{"empty", "", false}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST(DispatchCommand, UnknownNameIsQuotedAsSent) {
  Fixture fixture;
  const auto reply = dispatch_command("zażółć \"x\"", json::object(), fixture.services());
  EXPECT_EQ(reply.body, "command zażółć \"x\" not found");
}

struct ArgsCase {
  const char* label;
  json args;
  const char* rejection;
};

class BackupArgsTest : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(BackupArgsTest, RejectsBeforeAnyFileWork) {
  Fixture fixture;
  const auto reply = dispatch_command("backup_data_to_path", GetParam().args, fixture.services());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, GetParam().rejection);
  EXPECT_TRUE(fixture.files.calls.empty());
}

const std::string kGood = "/x/Backup_2024-05-01.json";

INSTANTIATE_TEST_SUITE_P(
    Args, BackupArgsTest,
    ::testing::Values(
        ArgsCase{"no_args", json::object(),
                 "invalid argument `path` for request `backup_data_to_path`: the required key "
                 "path is missing"},
        ArgsCase{"args_not_object", json::array({kGood, "{}"}),
                 "invalid argument `path` for request `backup_data_to_path`: the required key "
                 "path is missing"},
        ArgsCase{"path_missing", json{{"content", "{}"}},
                 "invalid argument `path` for request `backup_data_to_path`: the required key "
                 "path is missing"},
        ArgsCase{"content_missing", json{{"path", kGood}},
                 "invalid argument `content` for request `backup_data_to_path`: the required key "
                 "content is missing"},
        ArgsCase{"path_null", json{{"path", nullptr}, {"content", "{}"}},
                 "invalid argument `path` for request `backup_data_to_path`: expected text, found "
                 "null"},
        ArgsCase{"path_number", json{{"path", 42}, {"content", "{}"}},
                 "invalid argument `path` for request `backup_data_to_path`: expected text, found "
                 "a number"},
        ArgsCase{"path_object", json{{"path", json{{"a", 1}}}, {"content", "{}"}},
                 "invalid argument `path` for request `backup_data_to_path`: expected text, found "
                 "an object"},
        ArgsCase{"content_null", json{{"path", kGood}, {"content", nullptr}},
                 "invalid argument `content` for request `backup_data_to_path`: expected text, "
                 "found null"},
        ArgsCase{"content_number", json{{"path", kGood}, {"content", 1.5}},
                 "invalid argument `content` for request `backup_data_to_path`: expected text, "
                 "found a number"},
        ArgsCase{"content_object", json{{"path", kGood}, {"content", json::object()}},
                 "invalid argument `content` for request `backup_data_to_path`: expected text, "
                 "found an object"},
        ArgsCase{"content_array", json{{"path", kGood}, {"content", json::array()}},
                 "invalid argument `content` for request `backup_data_to_path`: expected text, "
                 "found an array"},
        ArgsCase{"both_wrong_names_path_only", json{{"path", false}, {"content", nullptr}},
                 "invalid argument `path` for request `backup_data_to_path`: expected text, found "
                 "a boolean"},
        ArgsCase{"both_missing_names_path_only", json{{"other", "x"}},
                 "invalid argument `path` for request `backup_data_to_path`: the required key "
                 "path is missing"},
        ArgsCase{"refused_path_after_args", json{{"path", "/etc/passwd"}, {"content", "x"}},
                 "Failed to write to path: the file name is not of the form "
                 "Backup_YYYY-MM-DD.json"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(BackupArgs, ExtraKeysAreIgnored) {
  Fixture fixture;
  const json args = {{"content", "{\"a\":1}"}, {"path", kGood}, {"force", true}};
  const auto reply = dispatch_command("backup_data_to_path", args, fixture.services());
  EXPECT_TRUE(reply.ok);
  EXPECT_EQ(reply.body, "null");
  EXPECT_EQ(fixture.files.calls,
            (std::vector<std::string>{"mkdir /x", "write " + kGood + " {\"a\":1}"}));
}

TEST(GetActiveWindow, AnswersWindowEventWithKeysInOrder) {
  Fixture fixture;
  fixture.window = platform::ForegroundWindow{"Firefox", "Zażółć \"gęślą\" jaźń"};
  const auto reply =
      dispatch_command("get_active_window", json{{"ignored", 1}}, fixture.services());
  ASSERT_TRUE(reply.ok);
  EXPECT_EQ(
      reply.body,
      R"({"application":"Firefox","window_title":"Zażółć \"gęślą\" jaźń","timestamp":1714557600})");
  EXPECT_EQ(fixture.order, (std::vector<std::string>{"clock", "query"}));
}

TEST(GetActiveWindow, FailedQueryIsTheBareError) {
  Fixture fixture;
  fixture.window.reset();
  const auto reply = dispatch_command("get_active_window", json(), fixture.services());
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, "Error: ()");
  // The next request answers normally once a window is in front again.
  fixture.window = platform::ForegroundWindow{"a", ""};
  EXPECT_TRUE(dispatch_command("get_active_window", json(), fixture.services()).ok);
}

TEST(GetActiveWindow, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  Fixture fixture;
  fixture.window = platform::ForegroundWindow{"app\xff", "t\xc3"};
  const auto reply = dispatch_command("get_active_window", json(), fixture.services());
  ASSERT_TRUE(reply.ok);
  const auto event = json::parse(reply.body);
  EXPECT_EQ(event["application"], "app\xEF\xBF\xBD");
  EXPECT_EQ(event["window_title"], "t\xEF\xBF\xBD");
}

TEST(GetActiveWindow, EpochItselfIsZero) {
  Fixture fixture;
  fixture.now = system_clock::time_point();
  const auto reply = dispatch_command("get_active_window", json(), fixture.services());
  EXPECT_EQ(json::parse(reply.body)["timestamp"], 0);
}

TEST(GetActiveWindowDeathTest, ClockBefore1970StopsTheHost) {
  Fixture fixture;
  fixture.now = system_clock::time_point(-milliseconds(1));
  EXPECT_EXIT(dispatch_command("get_active_window", json(), fixture.services()),
              ::testing::ExitedWithCode(101), "Time went backwards");
}

TEST(GetActiveWindow, QueryThatThrowsStillAnswersOnce) {
  Fixture fixture;
  auto services = fixture.services();
  services.foreground_window = []() -> std::optional<platform::ForegroundWindow> {
    throw std::runtime_error("boom");
  };
  const auto reply = dispatch_command("get_active_window", json(), services);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body, "Error: ()");
}

}  // namespace
}  // namespace ostrev
