#include "core/sqlite_document_store.h"

#include <sqlite3.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <ctime>
#include <limits>
#include <system_error>

namespace ostrev {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours, so that a foreign database is never taken for it.
constexpr int kApplicationId = 0x4F535456;  // "OSTV"
constexpr int kSchemaVersion = 1;

bool is_damage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool is_no_space(sqlite3* db, int code) {
  return (code & 0xff) == SQLITE_FULL || (db != nullptr && sqlite3_system_errno(db) == ENOSPC);
}

bool is_no_access(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || error == EROFS ||
         error == EACCES || error == EPERM;
}

[[noreturn]] void fail(sqlite3* db, int code, const std::string& what) {
  const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw StoreError(what + ": " + detail, is_damage(code), is_no_space(db, code),
                   is_no_access(db, code));
}

// The file as an SQLite URI that reads it as never changing.
std::string immutable_uri(const fs::path& file) {
  // Forward slashes everywhere; a drive letter after a slash ("/C:/...").
  std::string path = fs::absolute(file).generic_string();
  if (!path.starts_with('/')) path.insert(path.begin(), '/');
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789abcdef";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Whether this process may write the path: a file, or a folder's entries.
bool may_write(const fs::path& path) {
#ifdef _WIN32
  return _waccess(path.c_str(), 2) == 0;
#else
  return ::access(path.c_str(), W_OK) == 0;
#endif
}

bool has_journal_content(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file.string() + "-wal", ec);
  return !ec && size > 0;
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, "the stored document cannot be read");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  // True while there is a row.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, rc, "the stored document cannot be read");
  }
  std::string text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql, const std::string& what) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db, rc, what);
}

std::int64_t pragma_int(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  return s.step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

std::string pragma_text(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  return s.step() ? s.text(0) : std::string();
}

std::string utc_stamp_now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char out[32];
  std::strftime(out, sizeof out, "%Y%m%dT%H%M%SZ", &utc);
  return out;
}

// The main file and its journal move together: the journal may hold
// committed changes that belong to it. The shared-memory index is rebuilt.
std::optional<std::string> move_aside(const fs::path& file, const fs::path& target) {
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) return ec.message();
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, target.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
  return std::nullopt;
}

}  // namespace

SqliteDocumentStore::SqliteDocumentStore(const fs::path& file, StoreOptions options)
    : options_(std::move(options)) {
  try {
    open(file.string(), 0);
  } catch (const StoreError& error) {
    // A WAL store's readers need its shared-memory file, which a read-only
    // folder cannot take. Without a journal beside it the file alone holds
    // the whole document, and nothing writes to it while the folder is so.
    if (!options_.read_only || error.damaged() || has_journal_content(file)) throw;
    open(immutable_uri(file), SQLITE_OPEN_URI);
  }
  if (options_.on_commit) {
    sqlite3_commit_hook(
        db_,
        [](void* self) {
          static_cast<SqliteDocumentStore*>(self)->options_.on_commit();
          return 0;
        },
        this);
  }
}

SqliteDocumentStore::~SqliteDocumentStore() { sqlite3_close(db_); }

void SqliteDocumentStore::open(const std::string& name, int extra_flags) {
  int flags =
      options_.read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  flags |= SQLITE_OPEN_EXRESCODE | extra_flags;
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags,
                                 options_.vfs.empty() ? nullptr : options_.vfs.c_str());
  if (rc != SQLITE_OK) {
    const std::string detail = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const bool no_access = is_no_access(db_, rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("the stored document cannot be opened: " + detail, is_damage(rc),
                     (rc & 0xff) == SQLITE_FULL, no_access);
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    prepare_schema();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

void SqliteDocumentStore::prepare_schema() {
  const auto app_id = pragma_int(db_, "PRAGMA application_id");
  const auto version = pragma_int(db_, "PRAGMA user_version");
  const auto objects = pragma_int(db_, "SELECT count(*) FROM sqlite_schema");
  const bool fresh = app_id == 0 && version == 0 && objects == 0;
  if (!fresh) {
    const auto tables = pragma_int(
        db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'parts'");
    if (app_id != kApplicationId || version != kSchemaVersion || tables != 1) {
      throw StoreError("the database file is not a stored document of this program", true);
    }
  }
  if (options_.read_only) {
    if (!fresh && pragma_text(db_, "PRAGMA quick_check") != "ok") {
      throw StoreError("the stored document is damaged", true);
    }
    return;
  }
  // SQLite opens a file it may not write for reading, silently.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    throw StoreError("the stored document cannot be written: the file or its folder is read-only",
                     false, false, true);
  }
  // WAL: a writer never blocks the reader, and a commit is one append.
  if (pragma_text(db_, "PRAGMA journal_mode = WAL") != "wal") {
    throw StoreError("the stored document cannot use its journal", false);
  }
  // FULL: each commit reaches the disk before it is answered, so a power
  // loss keeps it too.
  exec(db_, "PRAGMA synchronous = FULL", "the stored document cannot be set up");
  if (fresh) {
    exec(db_,
         "BEGIN IMMEDIATE;"
         "CREATE TABLE parts (name TEXT PRIMARY KEY NOT NULL, place INTEGER NOT NULL,"
         " body TEXT NOT NULL);"
         "CREATE INDEX parts_in_order ON parts (place, name);"
         "PRAGMA application_id = 1330861142;"
         "PRAGMA user_version = 1;"
         "COMMIT;",
         "the stored document cannot be created");
    return;
  }
  if (pragma_text(db_, "PRAGMA quick_check") != "ok") {
    throw StoreError("the stored document is damaged", true);
  }
  add_order_index();
}

void SqliteDocumentStore::add_order_index() {
  // Reads come in the order of this index, so SQLite never sorts the bodies
  // (through a temporary file, for a long history) at each start. Files made
  // before it get it now; an index changes nothing an older build reads, so
  // the schema version stays. Without it (a full disk) reads are only slower.
  const int rc =
      sqlite3_exec(db_, "CREATE INDEX IF NOT EXISTS parts_in_order ON parts (place, name)", nullptr,
                   nullptr, nullptr);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

std::vector<StoredPart> SqliteDocumentStore::read_parts(const PartSelection& selection) {
  using Mode = PartSelection::Mode;
  // ?1 is the prefix, ?2 and ?3 the places; a held-back body is never read from the file.
  const char* sql =
      selection.mode == Mode::only
          ? "SELECT name, place, body, 0 FROM parts WHERE place BETWEEN ?2 AND ?3"
            " AND substr(name, 1, length(?1)) = ?1 ORDER BY place, name"
      : selection.mode == Mode::hold_back
          ? "SELECT name, place, CASE WHEN substr(name, 1, length(?1)) = ?1 THEN '' ELSE body END,"
            " substr(name, 1, length(?1)) = ?1 FROM parts ORDER BY place, name"
          : "SELECT name, place, body, 0 FROM parts ORDER BY place, name";
  Statement s(db_, sql);
  if (selection.mode != Mode::all) {
    sqlite3_bind_text(s.get(), 1, selection.prefix.data(),
                      static_cast<int>(selection.prefix.size()), SQLITE_STATIC);
  }
  if (selection.mode == Mode::only) {
    sqlite3_bind_int64(s.get(), 2,
                       selection.from_place.value_or(std::numeric_limits<std::int64_t>::min()));
    sqlite3_bind_int64(s.get(), 3,
                       selection.to_place.value_or(std::numeric_limits<std::int64_t>::max()));
  }
  std::vector<StoredPart> parts;
  while (s.step()) {
    parts.push_back({s.text(0), sqlite3_column_int64(s.get(), 1), s.text(2),
                     sqlite3_column_int(s.get(), 3) != 0});
  }
  return parts;
}

std::optional<StoreFailure> SqliteDocumentStore::write(const PartChange& change) {
  if (options_.read_only) {
    return StoreFailure{false, "the stored document is open for reading only"};
  }
  try {
    exec(db_, "BEGIN IMMEDIATE", "the change was not stored");
    if (change.clear) exec(db_, "DELETE FROM parts", "the change was not stored");
    {
      Statement remove(db_, "DELETE FROM parts WHERE name = ?1");
      for (const auto& name : change.remove) {
        sqlite3_bind_text(remove.get(), 1, name.data(), static_cast<int>(name.size()),
                          SQLITE_STATIC);
        remove.step();
        sqlite3_reset(remove.get());
      }
      Statement put(
          db_,
          "INSERT INTO parts (name, place, body) VALUES (?1, ?2, ?3)"
          " ON CONFLICT (name) DO UPDATE SET place = excluded.place, body = excluded.body");
      for (const auto& part : change.put) {
        sqlite3_bind_text(put.get(), 1, part.name.data(), static_cast<int>(part.name.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int64(put.get(), 2, part.place);
        sqlite3_bind_text64(put.get(), 3, part.body.data(), part.body.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
        put.step();
        sqlite3_reset(put.get());
      }
    }
    exec(db_, "COMMIT", "the change was not stored");
    return std::nullopt;
  } catch (const StoreError& error) {
    const bool full = error.no_space();
    // A failed statement or commit may leave the transaction open.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return StoreFailure{full, error.what()};
  }
}

fs::path kept_aside_name(const fs::path& file, const std::string& utc_stamp) {
  const std::string stem = file.stem().string() + "-damaged-" + utc_stamp;
  const std::string ext = file.extension().string();
  fs::path candidate = file.parent_path() / (stem + ext);
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec); ++n) {
    candidate = file.parent_path() / (stem + "-" + std::to_string(n) + ext);
  }
  return candidate;
}

StoreOpening open_document_store(const fs::path& file, const StoreOptions& options) {
  StoreOpening opening;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  try {
    opening.store = std::make_unique<SqliteDocumentStore>(file, options);
    opening.state = StoreOpening::State::ready;
    return opening;
  } catch (const StoreError& error) {
    opening.problem = error.what();
    opening.no_space = error.no_space();
    std::error_code exists_error;
    opening.no_access = error.no_access() || !may_write(file.parent_path()) ||
                        (fs::exists(file, exists_error) && !may_write(file));
    if (!error.damaged()) {
      // Perhaps it can still be read: the history is then shown and backed up.
      StoreOptions reading = options;
      reading.read_only = true;
      try {
        opening.store = std::make_unique<SqliteDocumentStore>(file, reading);
        opening.state = StoreOpening::State::read_only;
      } catch (const StoreError&) {
        opening.state = StoreOpening::State::unavailable;
      }
      return opening;
    }
  }
  const fs::path aside = kept_aside_name(file, utc_stamp_now());
  if (auto failure = move_aside(file, aside)) {
    opening.problem += "; it could not be kept aside: " + *failure;
    opening.state = StoreOpening::State::unavailable;
    return opening;
  }
  opening.kept_aside = aside;
  try {
    opening.store = std::make_unique<SqliteDocumentStore>(file, options);
    opening.state = StoreOpening::State::ready;
  } catch (const StoreError& error) {
    opening.problem += "; a new one cannot be made: " + std::string(error.what());
    opening.state = StoreOpening::State::unavailable;
  }
  return opening;
}

}  // namespace ostrev
