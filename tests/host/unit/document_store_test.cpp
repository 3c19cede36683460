// The stored document in SQLite: parts in and out, one transaction per
// write, nothing half-written on a full disk, damaged files kept aside.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <tuple>

#include "backup_test_support.h"
#include "core/dispatch_command.h"
#include "core/sqlite_document_store.h"
#include "failing_vfs.h"

namespace ostrev {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;

using Parts = std::vector<std::tuple<std::string, std::int64_t, std::string>>;

// Flattens stored parts into (name, place, body) tuples so a whole read compares with one
// EXPECT_EQ and gtest prints every difference; the held_back flag is left out of the comparison.
Parts as_tuples(const std::vector<StoredPart>& parts) {
  Parts out;
  for (const auto& p : parts) out.emplace_back(p.name, p.place, p.body);
  return out;
}

// Builds a change that neither clears nor removes and only puts the given parts; a PartChange is
// written as clear flag, names to remove, then parts to put, as the cases below spell it out.
PartChange put(std::vector<StoredPart> parts) { return PartChange{false, {}, std::move(parts)}; }

// One table row: the changes written in turn to a fresh store, and the parts a full read must then
// return, in read order.
struct ChangeCase {
  const char* label;
  std::vector<PartChange> changes;
  Parts expected;
};

class StoreChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// Every change must succeed, and the read must match twice: on the open store, and on a second
// store opened on the same file after the first is destroyed, so the result comes from the file
// and not from state held in memory.
TEST_P(StoreChangeTest, ReadsBackWhatTheChangesLeft) {
  TempFolder temp;
  const fs::path file = temp.path() / "document.sqlite";
  {
    SqliteDocumentStore store(file);
    for (const auto& change : GetParam().changes) ASSERT_FALSE(store.write(change));
    EXPECT_EQ(as_tuples(store.read_parts()), GetParam().expected);
  }
  // And from the file, after the store was closed.
  SqliteDocumentStore again(file);
  EXPECT_EQ(as_tuples(again.read_parts()), GetParam().expected);
}

// Three million bytes, far more than one database page, so a write of it spans many pages and the
// failing file system can stop it partway.
const std::string kBig(3'000'000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Changes, StoreChangeTest,
    ::testing::Values(
        ChangeCase{"nothing", {}, {}},
        ChangeCase{
            "one put", {put({{"document", 0, "{\"a\":1}"}})}, {{"document", 0, "{\"a\":1}"}}},
        ChangeCase{"a second put of a name replaces body and place",
                   {put({{"r1", 5, "old"}}), put({{"r1", -2, "new"}})},
                   {{"r1", -2, "new"}}},
        ChangeCase{"ordered by place, then name",
                   {put({{"r3", 3, "c"}, {"b", 1, "b"}, {"a", 1, "a"}, {"r-1", -1, "z"}})},
                   {{"r-1", -1, "z"}, {"a", 1, "a"}, {"b", 1, "b"}, {"r3", 3, "c"}}},
        ChangeCase{"remove, also of a name that is not there",
                   {put({{"a", 0, "a"}, {"b", 1, "b"}}), PartChange{false, {"a", "nope"}, {}}},
                   {{"b", 1, "b"}}},
        ChangeCase{"clear, then the same change's puts",
                   {put({{"a", 0, "a"}, {"b", 1, "b"}}), PartChange{true, {}, {{"c", 0, "c"}}}},
                   {{"c", 0, "c"}}},
        ChangeCase{"remove and put of one name in one change puts it",
                   {put({{"a", 0, "a"}}), PartChange{false, {"a"}, {{"a", 0, "again"}}}},
                   {{"a", 0, "again"}}},
        ChangeCase{"texts kept byte for byte",
                   {put({{"d", 0, "Zażółć \"gęślą\" \\u0000 😀\n"}, {"big", 1, kBig}})},
                   {{"d", 0, "Zażółć \"gęślą\" \\u0000 😀\n"}, {"big", 1, kBig}}}),
    [](const auto& row) {
      // Turns each label into a test name that gtest accepts, which allows only letters, digits
      // and underscores: "one put" becomes "one_put".
      std::string name = row.param.label;
      // The cast to unsigned char keeps the UTF-8 bytes of labels from reaching isalnum as
      // negative values, which it does not accept.
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Commits are counted through on_commit. The counter is zeroed after construction so that any
// commit made while opening the store is not counted against the writes.
TEST(DocumentStore, EachWriteIsOneTransactionAndAFailedOneCommitsNothing) {
  TempFolder temp;
  int commits = 0;
  StoreOptions options;
  options.vfs = testing::failing_vfs();
  options.on_commit = [&] { ++commits; };
  SqliteDocumentStore store(temp.path() / "document.sqlite", options);
  commits = 0;
  // One change that clears, removes and puts three parts must commit exactly once, not once per
  // step.
  ASSERT_FALSE(store.write(PartChange{true, {"x"}, {{"a", 0, "a"}, {"b", 1, "b"}, {"c", 2, "c"}}}));
  EXPECT_EQ(commits, 1);
  ASSERT_FALSE(store.write(put({{"a", 0, "a2"}})));
  EXPECT_EQ(commits, 2);

  // The disk fills up after a few pages of a large change: none of it stays.
  testing::writes_before_failure = 3;
  // Failure is switched on only around this one write and off again at once, so the reads and
  // later writes below run on a working disk.
  testing::fail_writes = true;
  const auto failure = store.write(PartChange{true, {}, {{"d", 0, kBig}, {"a", 0, "lost"}}});
  testing::fail_writes = false;
  ASSERT_TRUE(failure);
  // The failure must be marked as lack of space, not as a general error; the message is printed
  // when it is not.
  EXPECT_TRUE(failure->no_space) << failure->message;
  // Still two commits: the failed change never reached its commit.
  EXPECT_EQ(commits, 2);
  const Parts before{{"a", 0, "a2"}, {"b", 1, "b"}, {"c", 2, "c"}};
  // The clear, the put of "d" and the new body of "a" are all undone, leaving exactly the parts
  // after the second write.
  EXPECT_EQ(as_tuples(store.read_parts()), before);

  // The store goes on working once there is room again, and the file holds
  // only committed changes.
  ASSERT_FALSE(store.write(put({{"e", 3, "e"}})));
  // A second store on the same file, without the failing file system, must see a, b, c and e: 4
  // parts and nothing of the failed change.
  SqliteDocumentStore reopened(temp.path() / "document.sqlite");
  EXPECT_EQ(as_tuples(reopened.read_parts()).size(), 4u);
}

TEST(DocumentStore, AFullDiskAtTheCommitKeepsTheLastCommittedState) {
  TempFolder temp;
  const fs::path file = temp.path() / "document.sqlite";
  StoreOptions options;
  options.vfs = testing::failing_vfs();
  {
    SqliteDocumentStore store(file, options);
    ASSERT_FALSE(store.write(put({{"document", 0, "first"}})));
    // The disk fails after 0, 1, 2 and 5 writes, so the failure lands at different points of the
    // change, including before its first page; each time the first body must remain.
    for (int allowed : {0, 1, 2, 5}) {
      testing::writes_before_failure = allowed;
      testing::fail_writes = true;
      const auto failure = store.write(put({{"document", 0, "second"}, {"r0", 1, kBig}}));
      testing::fail_writes = false;
      // The streamed count names the iteration that failed.
      ASSERT_TRUE(failure) << allowed;
      EXPECT_EQ(as_tuples(store.read_parts()), (Parts{{"document", 0, "first"}})) << allowed;
    }
  }
  // After the store is closed, a plain reopen must still read "first", so no partly written change
  // was left in the file to be replayed.
  SqliteDocumentStore reopened(file);
  EXPECT_EQ(as_tuples(reopened.read_parts()), (Parts{{"document", 0, "first"}}));
}

// Builds a valid store of twenty parts named "a" to "t", each placed at its character code with a
// 20,000-byte body, so the file spans many pages that the damage cases below can overwrite.
void make_our_store(const fs::path& file) {
  SqliteDocumentStore store(file);
  for (char c = 'a'; c < 'u'; ++c) {
    ASSERT_FALSE(store.write(put({{std::string(1, c), c, std::string(20'000, c)}})));
  }
}

// Opens or creates the file with plain SQLite, bypassing the store, runs the statements and closes
// it, so tests can shape files the store did not write.
void make_foreign_database(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A history larger than SQLite's sort memory, in a file made before reads
// had an index to follow: the page's parts as a store of ours holds them.
void make_unindexed_history(const fs::path& file) {
  // Sets WAL mode, creates the parts table with no index on place, and sets an application id and
  // user version 1 so the file opens as a store and not as a foreign database. It then inserts
  // forty 200,000-byte bodies named report:39 down to report:0 at places 39 to 0, about 8 MB in
  // all, plus "document" and "aside" at place 0.
  make_foreign_database(
      file,
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE parts (name TEXT PRIMARY KEY NOT NULL, place INTEGER NOT NULL,"
      " body TEXT NOT NULL);"
      "PRAGMA application_id = 1330861142; PRAGMA user_version = 1;"
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39)"
      " INSERT INTO parts SELECT 'report:' || (39 - i), 39 - i, printf('%.*c', 200000, 'r') FROM n;"
      "INSERT INTO parts VALUES ('document', 0, '{}'), ('aside', 0, 'a');");
}

// A read-only store must leave this file as it is, and its selection read is expected to spill a
// sort to a temporary file; that proves the fixture is large enough. Opened writable, the same
// reads must come back sorted by place and then name without opening any temporary file.
TEST(DocumentStore, ReadsSortNothingThroughATemporaryFile_AlsoInAnOlderFile) {
  TempFolder temp;
  const fs::path file = temp.path() / "document.sqlite";
  make_unindexed_history(file);
  StoreOptions options;
  options.vfs = testing::failing_vfs();
  const std::vector<PartSelection> reads{
      {}, {PartSelection::Mode::hold_back, "report:"}, {PartSelection::Mode::only, "report:"}};
  {
    // Read-only, the file stays as it was: the reads sort, and spill.
    options.read_only = true;
    SqliteDocumentStore before(file, options);
    // Zeroed right before the read, so temporary files opened while opening the store are not
    // counted.
    testing::temporary_files_opened = 0;
    before.read_parts(reads[2]);
    ASSERT_GT(testing::temporary_files_opened, 0) << "the fixture is too small to show the sort";
  }
  options.read_only = false;
  SqliteDocumentStore store(file, options);
  testing::temporary_files_opened = 0;
  // Three reads: everything, with "report:" parts held back, and only the "report:" parts; each
  // must return something and be in (place, name) order.
  for (const auto& selection : reads) {
    const auto parts = store.read_parts(selection);
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
      return std::tie(a.place, a.name) < std::tie(b.place, b.name);
    }));
  }
  EXPECT_EQ(testing::temporary_files_opened, 0);
  const auto all = store.read_parts();
  // Forty reports plus "aside" and "document" make 42. At place 0, "aside" comes before
  // "document", which comes before "report:0", by name; report:39 at place 39 is last, and its
  // body is whole.
  ASSERT_EQ(all.size(), 42u);
  EXPECT_EQ(all[0].name, "aside");
  EXPECT_EQ(all[1].name, "document");
  EXPECT_EQ(all[2].name, "report:0");
  EXPECT_EQ(all[41].name, "report:39");
  EXPECT_EQ(all[41].body, std::string(200000, 'r'));
}

// One damage case: a label, and a function that writes a bad file at the given path.
struct DamageCase {
  const char* label;
  std::function<void(const fs::path&)> make;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

// Opening must still reach ready. It reports a problem, moves the bad file next to the original
// under a name starting "document-damaged-" with identical bytes, and starts an empty store that
// takes writes.
TEST_P(DamagedStoreTest, IsKeptAsideWhole_AndANewStoreStarts) {
  TempFolder temp;
  const fs::path file = temp.path() / "document.sqlite";
  GetParam().make(file);
  const std::string original = read_bytes(file);
  ASSERT_FALSE(original.empty());

  // The problem text is streamed on failure so a failing case shows why the file was not accepted.
  auto opening = open_document_store(file);
  ASSERT_EQ(opening.state, StoreOpening::State::ready) << opening.problem;
  EXPECT_FALSE(opening.problem.empty());
  ASSERT_FALSE(opening.kept_aside.empty());
  EXPECT_EQ(opening.kept_aside.parent_path(), file.parent_path());
  EXPECT_TRUE(opening.kept_aside.filename().string().starts_with("document-damaged-"))
      << opening.kept_aside;
  EXPECT_EQ(read_bytes(opening.kept_aside), original);
  EXPECT_TRUE(opening.store->read_parts().empty());
  ASSERT_FALSE(opening.store->write(put({{"document", 0, "new"}})));

  // A second damaged file the same second gets a name of its own.
  opening.store.reset();
  // The store is released first so its file can be replaced. The garbage makes a second damaged
  // file, usually within the same second, and its kept-aside name must differ while the first kept
  // file stays unchanged.
  write_bytes(file, "garbage garbage garbage garbage garbage garbage garbage garbage garbage");
  const auto second = open_document_store(file);
  EXPECT_NE(second.kept_aside, opening.kept_aside);
  EXPECT_EQ(read_bytes(opening.kept_aside), original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"NotADatabase",
                   [](const fs::path& f) { write_bytes(f, std::string(8192, '\x5a')); }},
        DamageCase{"ForeignDatabase",
                   [](const fs::path& f) {
                     make_foreign_database(
                         f, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('x');");
                   }},
        DamageCase{"PartsTableOfAnotherProgram",
                   [](const fs::path& f) {
                     make_foreign_database(
                         f, "CREATE TABLE parts(name TEXT, place INTEGER, body TEXT);");
                   }},
        DamageCase{"OurStoreFromANewerVersion",
                   [](const fs::path& f) {
                     make_our_store(f);
                     // Only the user version is raised to 2, leaving a store that is otherwise
                     // valid; it must be kept aside, not read.
                     make_foreign_database(f, "PRAGMA user_version = 2;");
                   }},
        DamageCase{"OurStoreWithBrokenPages",
                   [](const fs::path& f) {
                     make_our_store(f);
                     // Opened for both input and output so the file is not truncated. It
                     // overwrites 20 pages (81,920 bytes) starting at byte 12,288, the fourth
                     // 4096-byte page, and leaves the first page with the header intact.
                     std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                     io.seekp(4096 * 3);
                     const std::string junk(4096 * 20, '\x7f');
                     io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                   }}),
    [](const auto& row) { return std::string(row.param.label); });

// With a folder at the file's path, opening fails, but since there is no damaged file nothing is
// moved: the state is unavailable, there is no store and no kept-aside path, a problem is given,
// and the folder is still there.
TEST(DocumentStore, AStoreThatCannotBeOpenedAtAllIsReportedAndNothingIsMoved) {
  TempFolder temp;
  // A folder where the file should be: neither damaged nor openable.
  const fs::path file = temp.path() / "document.sqlite";
  fs::create_directories(file);
  const auto opening = open_document_store(file);
  EXPECT_EQ(opening.state, StoreOpening::State::unavailable);
  EXPECT_FALSE(opening.store);
  EXPECT_TRUE(opening.kept_aside.empty());
  EXPECT_FALSE(opening.problem.empty());
  EXPECT_TRUE(fs::is_directory(file));
}

TEST(DocumentStore, AStoreInAFolderThatCannotBeWrittenIsReadOnly) {
  // Root passes permission checks, so the folder would stay writable and the test would prove
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  TempFolder temp;
  const fs::path folder = temp.path() / "data";
  fs::create_directories(folder);
  {
    SqliteDocumentStore store(folder / "document.sqlite");
    ASSERT_FALSE(store.write(put({{"document", 0, "kept"}})));
  }
  // The folder keeps only read and search permission and the file only read. Full permission is
  // given back right after opening, before any assertion, so the temporary folder can still be
  // removed.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(folder / "document.sqlite", fs::perms::owner_read);
  const auto opening = open_document_store(folder / "document.sqlite");
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_EQ(opening.state, StoreOpening::State::read_only) << opening.problem;
  EXPECT_TRUE(opening.no_access);
  EXPECT_EQ(as_tuples(opening.store->read_parts()), (Parts{{"document", 0, "kept"}}));
  // A write on the read-only store must come back as a failure.
  EXPECT_TRUE(opening.store->write(put({{"document", 0, "x"}})));
}

// Runs `check` in a child process that sees `folder` mounted read-only over
// itself, as a read-only mount shows it to every program, root included.
// Its exit status, or -1 where this process may not make a mount namespace.
int in_read_only_mount(const fs::path& folder, const std::function<int()>& check) {
  // The mount is made in a forked child so the parent's view of the file system never changes.
  const pid_t child = ::fork();
  if (child == 0) {
    const char* path = folder.c_str();
    // The child makes a new mount namespace and marks every mount private so the remount cannot
    // reach the parent's namespace. It then binds the folder over itself and remounts that bind
    // read-only. If any step fails it exits with 100, which the parent reports as -1, so check
    // must never return 100 itself.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path, path, nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      ::_exit(100);
    }
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal, not by an exit, is reported as 101.
  if (!WIFEXITED(status)) return 101;
  return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// After a clean stop the journal is gone; after a crash it holds committed
// changes (and the shared-memory file is there). Both must read whole.
TEST(DocumentStore, AStoreOnAReadOnlyMountIsReadWholeAndNeverWritten) {
  // Runs twice: once after the store is closed, and once with its connection left open as a
  // crashed program would leave it.
  for (const bool crashed : {false, true}) {
    TempFolder temp;
    const fs::path folder = temp.path() / "data";
    fs::create_directories(folder);
    const fs::path file = folder / "document.sqlite";
    // Held through a pointer so the connection can be closed, or left open, partway through the
    // iteration.
    auto store = std::make_unique<SqliteDocumentStore>(file);
    ASSERT_FALSE(store->write(put({{"document", 0, "first"}, {"report:0", 1, "day"}})));
    ASSERT_FALSE(store->write(put({{"document", 0, "kept"}})));
    // A crashed program's connection is never closed: its journal stays.
    if (!crashed) store.reset();
    // The journal file is present exactly while the connection is open, which also shows that the
    // store writes in WAL mode.
    ASSERT_EQ(fs::exists(folder / "document.sqlite-wal"), crashed);
    // The check runs in the child on the read-only mount; its return codes 1 to 4 match the
    // message printed below.
    const int status = in_read_only_mount(folder, [&file] {
      auto opening = open_document_store(file);
      if (opening.state != StoreOpening::State::read_only) return 1;
      if (!opening.no_access) return 2;
      if (as_tuples(opening.store->read_parts()) !=
          Parts{{"document", 0, "kept"}, {"report:0", 1, "day"}}) {
        return 3;
      }
      if (!opening.store->write(put({{"document", 0, "x"}}))) return 4;
      return 0;
    });
    // Without a mount namespace the test is skipped, not failed.
    if (status == -1) GTEST_SKIP() << "no mount namespace for this process";
    EXPECT_EQ(status, 0) << (crashed ? "after a crash" : "after a clean stop")
                         << ": 1 not read-only, 2 not told why, 3 parts differ, 4 a write taken";
    // Closing the connection only now; the reread shows the read-only attempt changed nothing and
    // the committed journal changes are in the file.
    store.reset();
    EXPECT_EQ(as_tuples(SqliteDocumentStore(file).read_parts()),
              (Parts{{"document", 0, "kept"}, {"report:0", 1, "day"}}));
  }
}

// The page's request.
struct RequestCase {
  // One request: the arguments passed to store_write, and the exact rejection text, or nullptr
  // when the request must be accepted.
  const char* label;
  json args;
  const char* rejection;  // nullptr: accepted
};

// The bounds are ±(2^53 − 1), the largest whole numbers a JavaScript number holds exactly; 2^53,
// −2^53, 2^63 and INT64_MIN all fall outside.
constexpr const char* kPlaceOutOfRange =
    "invalid argument put: a part's place must be a whole number from -9007199254740991 to "
    "9007199254740991";

class StoreWriteRequestTest : public ::testing::TestWithParam<RequestCase> {};

// Each case goes through dispatch_command to a fresh store. An accepted request replies "null"; a
// rejected one must leave the store empty, so arguments are checked before any part is written.
// The "OneBadPartOfTwo" case shows this, since a 201-character name refuses the good first part
// too.
TEST_P(StoreWriteRequestTest, ChecksItsArguments) {
  TempFolder temp;
  SqliteDocumentStore store(temp.path() / "document.sqlite");
  HostServices services = system_host_services();
  services.store = &store;
  const auto reply = dispatch_command("store_write", GetParam().args, services);
  if (GetParam().rejection == nullptr) {
    EXPECT_TRUE(reply.ok) << reply.body;
    EXPECT_EQ(reply.body, "null");
  } else {
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.body, GetParam().rejection);
    EXPECT_TRUE(store.read_parts().empty());
  }
}

// 1e20 is read by the json library as a floating-point number beyond uint64, and it gets the
// general part message, not the range message.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StoreWriteRequestTest,
    ::testing::Values(
        RequestCase{"Empty", json::object(), nullptr},
        RequestCase{"Full",
                    {{"clear", true},
                     {"remove", {"r1"}},
                     {"put", {{{"name", "document"}, {"place", 0}, {"body", "{}"}}}}},
                    nullptr},
        RequestCase{
            "ClearNotBoolean", {{"clear", 1}}, "invalid argument clear: expected a boolean"},
        RequestCase{"RemoveNotList",
                    {{"remove", "r1"}},
                    "invalid argument remove: expected a list of part names"},
        RequestCase{"RemoveEmptyName",
                    {{"remove", {""}}},
                    "invalid argument remove: expected a list of part names"},
        RequestCase{"PutNotList",
                    {{"put", {{"name", "a"}}}},
                    "invalid argument put: expected a list of parts"},
        RequestCase{"PutFractionalPlace",
                    {{"put", {{{"name", "a"}, {"place", 0.5}, {"body", "x"}}}}},
                    "invalid argument put: each part needs a name, a whole-number place and a text "
                    "body"},
        RequestCase{"PutBodyNotText",
                    {{"put", {{{"name", "a"}, {"place", 0}, {"body", {1}}}}}},
                    "invalid argument put: each part needs a name, a whole-number place and a text "
                    "body"},
        // Places beyond what a JavaScript number holds exactly: 2^63 would wrap
        // round to a negative place in the file.
        RequestCase{"PutPlaceLargestSafe",
                    {{"put",
                      {{{"name", "a"}, {"place", 9007199254740991}, {"body", "x"}},
                       {{"name", "b"}, {"place", -9007199254740991}, {"body", "y"}}}}},
                    nullptr},
        RequestCase{"PutPlaceTwoToThe53",
                    {{"put", {{{"name", "a"}, {"place", 9007199254740992}, {"body", "x"}}}}},
                    kPlaceOutOfRange},
        RequestCase{"PutPlaceBelowSafe",
                    {{"put", {{{"name", "a"}, {"place", -9007199254740992}, {"body", "x"}}}}},
                    kPlaceOutOfRange},
        RequestCase{"PutPlaceTwoToThe63",
                    json::parse(R"({"put":[{"name":"a","place":9223372036854775808,"body":"x"}]})"),
                    kPlaceOutOfRange},
        RequestCase{"PutPlaceAsJavaScriptWritesTwoToThe63",
                    json::parse(R"({"put":[{"name":"a","place":9223372036854776000,"body":"x"}]})"),
                    kPlaceOutOfRange},
        RequestCase{"PutPlaceLowestInt64",
                    {{"put", {{{"name", "a"}, {"place", INT64_MIN}, {"body", "x"}}}}},
                    kPlaceOutOfRange},
        RequestCase{"PutPlaceBeyondUint64",
                    json::parse(R"({"put":[{"name":"a","place":1e20,"body":"x"}]})"),
                    "invalid argument put: each part needs a name, a whole-number place and a text "
                    "body"},
        // A bad part anywhere refuses the whole change, the good ones too.
        RequestCase{"OneBadPartOfTwo",
                    {{"put",
                      {{{"name", "a"}, {"place", 0}, {"body", "x"}},
                       {{"name", std::string(201, 'n')}, {"place", 1}, {"body", "y"}}}}},
                    "invalid argument put: each part needs a name, a whole-number place and a text "
                    "body"}),
    [](const auto& row) { return std::string(row.param.label); });

// With no working store, the reply repeats the status problem after a fixed prefix. Later, with
// the disk failing from the first write, the prefix must say "no space".
TEST(StoreWriteRequest, WithoutAStoreOrOnAFullDiskItIsRejectedWithTheReason) {
  HostServices services = system_host_services();
  // Only the status problem is set here, and the reply must carry it word for word.
  services.store_status.problem = "the stored document cannot be opened: disk I/O error";
  auto reply = dispatch_command("store_write", json::object(), services);
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.body,
            "Failed to store the document: the stored document cannot be opened: disk I/O error");

  TempFolder temp;
  StoreOptions options;
  options.vfs = testing::failing_vfs();
  SqliteDocumentStore store(temp.path() / "document.sqlite", options);
  services.store = &store;
  testing::writes_before_failure = 0;
  testing::fail_writes = true;
  reply = dispatch_command("store_write", {{"put", {{{"name", "a"}, {"place", 0}, {"body", "x"}}}}},
                           services);
  testing::fail_writes = false;
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.body.starts_with("Failed to store the document (no space): ")) << reply.body;
}

// The reply gives state, kept-aside path, problem, and the space and access flags. It then lists
// each part as [name, place, body] in place order, so "r-1" at -1 comes before "document" at 0.
TEST(StoredDocumentReply, CarriesTheStateAndEveryPartAsText) {
  TempFolder temp;
  SqliteDocumentStore store(temp.path() / "document.sqlite");
  ASSERT_FALSE(store.write(put({{"document", 0, "{\"state\":{}}"}, {"r-1", -1, "ą\"b"}})));
  StoreStatus status;
  status.state = "ready";
  status.kept_aside = "/data/document-damaged-20250101T000000Z.sqlite";
  status.problem = "the stored document is damaged";
  const auto reply = json::parse(stored_document_reply(&store, status));
  EXPECT_EQ(reply, (json{{"state", "ready"},
                         {"keptAside", "/data/document-damaged-20250101T000000Z.sqlite"},
                         {"problem", "the stored document is damaged"},
                         {"noSpace", false},
                         {"noAccess", false},
                         {"parts", {{"r-1", -1, "ą\"b"}, {"document", 0, "{\"state\":{}}"}}}}));

  // With no store and a default status, the state reads "unavailable", keptAside is null and parts
  // is an empty array.
  const auto none = json::parse(stored_document_reply(nullptr, StoreStatus{}));
  EXPECT_EQ(none["state"], "unavailable");
  EXPECT_EQ(none["keptAside"], nullptr);
  EXPECT_EQ(none["parts"], json::array());
}

// One query and what it must parse to; the place bounds default to empty, which means unbounded.
struct SelectionCase {
  const char* query;
  PartSelection::Mode mode;
  const char* prefix;
  std::optional<std::int64_t> from_place = std::nullopt;
  std::optional<std::int64_t> to_place = std::nullopt;
};

class PartSelectionTable : public ::testing::TestWithParam<SelectionCase> {};

// Keys the parser does not know, such as "t" and "lz4k1", are ignored, and "hold-backs" is not
// "hold-back". An empty prefix falls back to a plain read. A bound that is not a whole number
// within ±(2^53 − 1) stays open, and each bound may be given without the other.
TEST_P(PartSelectionTable, ReadsTheModeAndPrefixFromTheQuery) {
  const auto selection = parse_part_selection(GetParam().query);
  EXPECT_EQ(selection.mode, GetParam().mode) << GetParam().query;
  EXPECT_EQ(selection.prefix, GetParam().prefix) << GetParam().query;
  EXPECT_EQ(selection.from_place, GetParam().from_place) << GetParam().query;
  EXPECT_EQ(selection.to_place, GetParam().to_place) << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, PartSelectionTable,
    ::testing::Values(SelectionCase{"", PartSelection::Mode::all, ""},
                      SelectionCase{"lz4k1", PartSelection::Mode::all, ""},
                      SelectionCase{"hold-back=report:", PartSelection::Mode::hold_back, "report:"},
                      SelectionCase{"hold-back=report:&lz4k1", PartSelection::Mode::hold_back,
                                    "report:"},
                      SelectionCase{"t=1&only=report:", PartSelection::Mode::only, "report:"},
                      // An empty prefix would select every part: read as a plain read.
                      SelectionCase{"only=", PartSelection::Mode::all, ""},
                      SelectionCase{"hold-backs=report:", PartSelection::Mode::all, ""},
                      SelectionCase{"only=report:&from-place=-3&to-place=41",
                                    PartSelection::Mode::only, "report:", -3, 41},
                      SelectionCase{"to-place=-9007199254740991&only=report:",
                                    PartSelection::Mode::only, "report:", std::nullopt,
                                    -9007199254740991},
                      // A bound that is not a whole number JavaScript holds exactly stays open.
                      SelectionCase{"only=report:&from-place=1.5&to-place=9007199254740992",
                                    PartSelection::Mode::only, "report:"},
                      SelectionCase{"only=report:&from-place=4x&to-place=", PartSelection::Mode::only,
                                    "report:"}));

TEST(StoredDocumentReply, HoldsBackTheSelectedPartsOrAnswersThemAlone) {
  TempFolder temp;
  SqliteDocumentStore store(temp.path() / "document.sqlite");
  ASSERT_FALSE(store.write(put({{"document", 0, "{}"},
                                {"report:-2", -2, "{\"a\":1}"},
                                {"report:-1", -1, "{\"b\":2}"},
                                {"aside:x", 0, "old"}})));
  StoreStatus status;
  status.state = "ready";
  const auto held = json::parse(
      stored_document_reply(&store, status, {PartSelection::Mode::hold_back, "report:"}));
  // Held-back parts leave "parts" and appear in "heldBack" as [name, place] only, without bodies,
  // in place order.
  EXPECT_EQ(held["parts"], (json{{"aside:x", 0, "old"}, {"document", 0, "{}"}}));
  EXPECT_EQ(held["heldBack"],
            json::array({json::array({"report:-2", -2}), json::array({"report:-1", -1})}));

  const auto only =
      json::parse(stored_document_reply(&store, status, {PartSelection::Mode::only, "report:"}));
  EXPECT_EQ(only["parts"], (json{{"report:-2", -2, "{\"a\":1}"}, {"report:-1", -1, "{\"b\":2}"}}));
  // Only the hold-back mode carries the heldBack key.
  EXPECT_FALSE(only.contains("heldBack"));
  EXPECT_EQ(only["state"], "ready");

  // Bounded by place: the newest days first, then the rest, never a part twice.
  PartSelection first{PartSelection::Mode::only, "report:", std::nullopt, -2};
  // Both bounds include their own place: up to −2 selects report:-2 and from −1 selects report:-1,
  // so the two reads split the reports with no overlap. The range 0 to 5 holds no report and gives
  // an empty list.
  PartSelection rest{PartSelection::Mode::only, "report:", -1, std::nullopt};
  PartSelection none{PartSelection::Mode::only, "report:", 0, 5};
  EXPECT_EQ(json::parse(stored_document_reply(&store, status, first))["parts"],
            (json{{"report:-2", -2, "{\"a\":1}"}}));
  EXPECT_EQ(json::parse(stored_document_reply(&store, status, rest))["parts"],
            (json{{"report:-1", -1, "{\"b\":2}"}}));
  EXPECT_EQ(json::parse(stored_document_reply(&store, status, none))["parts"], json::array());
}

// The reply writes the bodies itself; its text must stay the json library's,
// byte for byte, for every body a part can hold.
TEST(StoredDocumentReply, IsTheJsonLibrarysTextForEveryKindOfBody) {
  // The bodies include invalid UTF-8, so the expected text is built by the json library with
  // invalid bytes replaced. The reply must produce the same replacements rather than fail, and the
  // quotes in the kept-aside path and the problem test escaping outside the bodies.
  const std::vector<std::string> bodies = {
      "",
      "{\"date\":\"2025-01-01\",\"entries\":[{\"id\":\"a\\\\b\"}]}",
      std::string("controls \x01\x1f\x7f\b\f\n\r\t end") + '\0' + "after a zero",
      "Zażółć gęślą jaźń — € 😀",
      "\xC3",                    // cut short at the end
      "a\x80z",                  // a lone continuation byte
      "\xC0\x80",                // overlong
      "\xE0\x9F\xBF",            // overlong, three bytes
      "\xED\xA0\x80",            // a surrogate
      "\xF4\x90\x80\x80",        // past U+10FFFF
      "\xF5\x80\x80\x80",        // no such lead byte
      "ok \xE2\x82 then \"q\"",  // cut short in the middle
  };
  TempFolder temp;
  SqliteDocumentStore store(temp.path() / "document.sqlite");
  std::vector<StoredPart> parts = {{"document", 0, "{}"}, {"aside:\"x\"", 1, "old"}};
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    // Places −1, −2 and so on put report:i before "document" at 0, in reverse order of i.
    parts.push_back({"report:" + std::to_string(i), -static_cast<std::int64_t>(i) - 1, bodies[i]});
  }
  ASSERT_FALSE(store.write(put(parts)));
  StoreStatus status;
  status.state = "ready";
  status.kept_aside = "/data/\"parts\":[]";
  status.problem = "a \"problem\"";
  const std::vector<PartSelection> selections = {
      {}, {PartSelection::Mode::hold_back, "report:"}, {PartSelection::Mode::only, "report:"}};
  for (const auto& selection : selections) {
    json expected = {{"state", status.state},     {"keptAside", status.kept_aside},
                     {"problem", status.problem}, {"noSpace", false},
                     {"noAccess", false},         {"parts", json::array()}};
    // In hold-back mode heldBack is present even when it is empty.
    if (selection.mode == PartSelection::Mode::hold_back) expected["heldBack"] = json::array();
    for (const auto& part : store.read_parts(selection)) {
      if (part.held_back) {
        expected["heldBack"].push_back(json::array({part.name, part.place}));
      } else {
        expected["parts"].push_back(json::array({part.name, part.place, part.body}));
      }
    }
    EXPECT_EQ(stored_document_reply(&store, status, selection),
              expected.dump(-1, ' ', false, json::error_handler_t::replace))
        << "selection " << static_cast<int>(selection.mode);
  }
}

}  // namespace
}  // namespace ostrev
