/*
 * Gives tests an SQLite file system whose writes can be made to fail on demand. `failing_vfs()`
 * copies the default file system once and registers the copy under its own name. The copy reserves
 * room for a `ShimFile` header in front of the default file's own data and opens files through
 * `x_open`. Every `kMethods` entry forwards to the default file placed behind that header; only
 * `x_write` also checks the shared counters. A test calls `failing_vfs()` first and passes the
 * returned name when opening a database, then sets the counters while the connection is open.
 */
#pragma once
// An SQLite file system that passes everything to the default one, except
// that writes fail with "disk full" while `fail_writes` is set: a full disk
// on demand, at any point inside a transaction. It also counts the temporary
// files SQLite opens (a sort too large for memory spills into them).
#include <sqlite3.h>

#include <atomic>

namespace ostrev::testing {

// Shared by every file opened through this file system. They are atomics, so a test can set them
// while SQLite reads them without a data race.
inline std::atomic<bool> fail_writes{false};
// The number of writes still let through once `fail_writes` is set. It only counts down while
// `fail_writes` is true. For example, with 2, the next two writes pass (2→1, 1→0) and the third
// sees 0 and fails; every later write fails too, as the value goes negative.
inline std::atomic<int> writes_before_failure{0};
// Only ever incremented here; a test reads it, or resets it itself, to see whether a statement
// spilled to disk.
inline std::atomic<int> temporary_files_opened{0};

namespace failing_vfs_detail {

// The header at the start of each file block SQLite hands to `x_open`. The block is `szOsFile`
// bytes: this header, followed directly by the default file system's own file struct.
struct ShimFile {
  sqlite3_file base;
  // `this + 1` is the first byte after the header, where the default file's struct lives. This
  // relies on `failing_vfs` enlarging `szOsFile` by `sizeof(ShimFile)`.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// The cast is valid because `base` is the first member, so the `sqlite3_file*` SQLite passes in is
// also the address of the `ShimFile`.
inline ShimFile* shim(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f); }
inline const sqlite3_io_methods* real_methods(sqlite3_file* f) { return shim(f)->real()->pMethods; }

// Each method below unwraps the header and calls the same method of the default file, so the
// default file system sees its own struct and its own methods.
inline int x_close(sqlite3_file* f) { return real_methods(f)->xClose(shim(f)->real()); }
inline int x_read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
  return real_methods(f)->xRead(shim(f)->real(), p, n, o);
}
inline int x_write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  // Because of the short-circuit, the counter moves only while failing is switched on. The
  // comparison uses the value before the decrement.
  if (fail_writes && writes_before_failure-- <= 0) return SQLITE_FULL;
  return real_methods(f)->xWrite(shim(f)->real(), p, n, o);
}
inline int x_truncate(sqlite3_file* f, sqlite3_int64 s) {
  return real_methods(f)->xTruncate(shim(f)->real(), s);
}
inline int x_sync(sqlite3_file* f, int flags) {
  return real_methods(f)->xSync(shim(f)->real(), flags);
}
inline int x_file_size(sqlite3_file* f, sqlite3_int64* s) {
  return real_methods(f)->xFileSize(shim(f)->real(), s);
}
inline int x_lock(sqlite3_file* f, int l) { return real_methods(f)->xLock(shim(f)->real(), l); }
inline int x_unlock(sqlite3_file* f, int l) { return real_methods(f)->xUnlock(shim(f)->real(), l); }
inline int x_check_reserved(sqlite3_file* f, int* r) {
  return real_methods(f)->xCheckReservedLock(shim(f)->real(), r);
}
inline int x_file_control(sqlite3_file* f, int op, void* a) {
  return real_methods(f)->xFileControl(shim(f)->real(), op, a);
}
inline int x_sector_size(sqlite3_file* f) { return real_methods(f)->xSectorSize(shim(f)->real()); }
inline int x_device(sqlite3_file* f) {
  return real_methods(f)->xDeviceCharacteristics(shim(f)->real());
}
inline int x_shm_map(sqlite3_file* f, int i, int s, int e, void volatile** p) {
  return real_methods(f)->xShmMap(shim(f)->real(), i, s, e, p);
}
inline int x_shm_lock(sqlite3_file* f, int o, int n, int fl) {
  return real_methods(f)->xShmLock(shim(f)->real(), o, n, fl);
}
inline void x_shm_barrier(sqlite3_file* f) { real_methods(f)->xShmBarrier(shim(f)->real()); }
inline int x_shm_unmap(sqlite3_file* f, int d) {
  return real_methods(f)->xShmUnmap(shim(f)->real(), d);
}
inline int x_fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
  return real_methods(f)->xFetch(shim(f)->real(), o, n, p);
}
inline int x_unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
  return real_methods(f)->xUnfetch(shim(f)->real(), o, p);
}

// Version 3 makes SQLite use the shared-memory and memory-map entries as well. The entries are
// listed in the field order of `sqlite3_io_methods`.
inline const sqlite3_io_methods kMethods = {
    3,           x_close,   x_read,     x_write,          x_truncate,     x_sync,
    x_file_size, x_lock,    x_unlock,   x_check_reserved, x_file_control, x_sector_size,
    x_device,    x_shm_map, x_shm_lock, x_shm_barrier,    x_shm_unmap,    x_fetch,
    x_unfetch};

// The lookup still finds the original default, because `failing_vfs` registers the copy without
// making it the default. Otherwise `x_open` would call itself.
inline sqlite3_vfs* real_vfs() { return sqlite3_vfs_find(nullptr); }

inline int x_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
  ShimFile* file = shim(f);
  // SQLite calls `xClose` on a file only when `pMethods` is set. Clearing it first means a failed
  // open is not closed through the header.
  file->base.pMethods = nullptr;
  // The count is taken before the open, so an attempt that then fails is still counted.
  if (flags & (SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB)) {
    ++temporary_files_opened;
  }
  const int rc = real_vfs()->xOpen(real_vfs(), name, file->real(), flags, out);
  // The forwarding table is installed only if the default open installed its own. Otherwise
  // `x_close` would forward to a null table.
  if (file->real()->pMethods) file->base.pMethods = &kMethods;
  return rc;
}

}  // namespace failing_vfs_detail

// Registers the file system once, under this name.
inline const char* failing_vfs() {
  // Built once on first call: a copy of the default file system with its name, file size and open
  // function replaced.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v = *failing_vfs_detail::real_vfs();
    v.zName = "ostrev-failing";
    // For example, if the default needs S bytes per file, each file block here is
    // `sizeof(ShimFile) + S`, which leaves room for `real()`.
    v.szOsFile = static_cast<int>(sizeof(failing_vfs_detail::ShimFile)) + v.szOsFile;
    v.xOpen = failing_vfs_detail::x_open;
    // SQLite sets the link itself when the copy is registered.
    v.pNext = nullptr;
    return v;
  }();
  // The static makes registration happen once, however many tests call this. The `0` leaves the
  // default file system unchanged.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  (void)registered;
  // The name to pass as the file-system argument when opening a database.
  return vfs.zName;
}

}  // namespace ostrev::testing
