#pragma once
// The built-in configuration. The host reads no configuration file,
// registry value or command-line argument.
//
// X11 WM_CLASS of the main window: instance "ostrev" (the program file's
// name), class "Ostrev" (kApplicationName). A desktop entry matches it with
// StartupWMClass=Ostrev.

namespace ostrev::config {

inline constexpr char kProductName[] = "Ostrev";
inline constexpr char kVersion[] = "0.1.85";
inline constexpr char kAuthors[] = "Quendel";
inline constexpr char kDescription[] = "Ostrev Local Agent Core";
inline constexpr char kIdentifier[] = "com.ostrev.desktop";
// Also the X11 window class.
inline constexpr char kApplicationName[] = "Ostrev";

inline constexpr char kMainWindowLabel[] = "main";
inline constexpr char kMainWindowTitle[] = "OSTREV";
inline constexpr int kMainWindowWidth = 1024;  // content area, logical pixels
inline constexpr int kMainWindowHeight = 800;

// The page's origin. Local storage belongs to it, so it never changes from
// one release to the next.
inline constexpr char kScheme[] = "ostrev";
inline constexpr char kHost[] = "app";
inline constexpr char kOrigin[] = "ostrev://app";
inline constexpr char kStartUrl[] = "ostrev://app/index.html";
// Where the page reads its stored document, once, before its first script.
inline constexpr char kStoredDocumentPath[] = "/.ostrev/stored-document";
// The stored document's file, in the program's data folder.
inline constexpr char kStoreFileName[] = "document.sqlite";

// The development server that a debug build may show instead of the
// embedded page.
inline constexpr char kDevServerUrl[] = "http://localhost:3000/";
inline constexpr char kDevServerOrigin[] = "http://localhost:3000";

// The start-up fatal error status.
inline constexpr int kFatalExitCode = 101;

}  // namespace ostrev::config
