/*
 * Tests `serve_page_request` in two ways. First with a lookup callback over a small in-memory
 * table, then with its one-argument form over the embedded table, compared against the files in
 * `OSTREV_DIST_DIR`. Each request path is percent-decoded and resolved to a stored key. `.html`
 * and `/index.html` fallbacks are tried, and the start document is served when nothing matches.
 * The media type comes from the body's content where that is recognised, and from the extension
 * otherwise. A request fails only when the start document itself is missing.
 */
#include "core/page_protocol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "core/assets.h"

namespace ostrev {
namespace {

// Starts with the PNG signature, so any entry holding it is expected as `image/png` whatever its
// name ("/photo.js" shows this).
const std::string kPng("\x89PNG\r\n\x1a\n....", 12);

// `std::less<>` makes the map transparent, so `find` takes the `string_view` key without building
// a string.
const std::map<std::string, std::string, std::less<>>& fixture() {
  static const std::map<std::string, std::string, std::less<>> files{
      {"/index.html", "<!doctype html><title>start</title>"},
      {"/assets/index-Ab12Cd34.js", "export const x = 1;"},
      {"/assets/index-Ab12Cd34.css", "body{margin:0}"},
      {"/design-system.html", "<!doctype html><title>design</title>"},
      {"/docs/index.html", "<html>docs</html>"},
      {"/caf\xC3\xA9.html", "<!doctype html>cafe"},
      {"/a b.txt", "spaced"},
      {"/logo.png", kPng},
      {"/photo.js", kPng},
      {"/LICENSE", "MIT"},
      {"/preview", "\n  <!DOCTYPE HTML><p>x"},
      {"/font.woff2", "wOF2...."},
      {"/data.json", "{}"},
      {"/picture.svg", "<svg/>"},
  };
  return files;
}

// The lookup callback: a copy of the stored body, or `nullopt` for an unknown key, which is what
// makes the server try its next candidate.
std::optional<std::string> fixture_lookup(std::string_view key) {
  const auto it = fixture().find(key);
  if (it == fixture().end()) return std::nullopt;
  return it->second;
}

// `path` is the request; `media_type` is the type expected for it.
struct Case {
  const char* name;
  const char* path;
  const char* served;  // the key whose body comes back
  const char* media_type;
};

// Failure messages show the requested path instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class PageProtocol : public testing::TestWithParam<Case> {};

TEST_P(PageProtocol, ServesTheRightFileWithItsMediaType) {
  const Case& c = GetParam();
  const auto response = serve_page_request(c.path, fixture_lookup);
  ASSERT_TRUE(response.has_value());
  // Compares the body with the stored body of `served`, which checks which fallback won, not only
  // that something came back.
  EXPECT_EQ(response->body, fixture().at(c.served));
  EXPECT_EQ(response->media_type, c.media_type);
}

// "CaseMatters" shows that keys match exactly, so the upper-case path falls back to the start
// document. `%2F` becomes a real slash and reaches the nested key, and an invalid escape like
// `%zz` stays literal and finds nothing. "/preview" has no extension, but its body, leading
// whitespace and an upper-case doctype included, is still taken as HTML.
INSTANTIATE_TEST_SUITE_P(
    Requests, PageProtocol,
    testing::Values(
        Case{"Empty", "", "/index.html", "text/html"},
        Case{"Root", "/", "/index.html", "text/html"},
        Case{"StartDocument", "/index.html", "/index.html", "text/html"},
        Case{"MainScript", "/assets/index-Ab12Cd34.js", "/assets/index-Ab12Cd34.js",
             "text/javascript"},
        Case{"Stylesheet", "/assets/index-Ab12Cd34.css", "/assets/index-Ab12Cd34.css", "text/css"},
        Case{"HtmlFallback", "/design-system", "/design-system.html", "text/html"},
        Case{"TrailingSlashThenHtml", "/design-system/", "/design-system.html", "text/html"},
        Case{"IndexFallback", "/docs", "/docs/index.html", "text/html"},
        Case{"NamesNothing", "/no/such/file.js", "/index.html", "text/html"},
        Case{"CaseMatters", "/ASSETS/INDEX-AB12CD34.JS", "/index.html", "text/html"},
        Case{"PercentEncodedName", "/caf%C3%A9", "/caf\xC3\xA9.html", "text/html"},
        Case{"PercentEncodedSpace", "/a%20b.txt", "/a b.txt", "text/plain"},
        Case{"EncodedSlash", "/assets%2Findex-Ab12Cd34.js", "/assets/index-Ab12Cd34.js",
             "text/javascript"},
        Case{"BrokenEscapeStays", "/%zz", "/index.html", "text/html"},
        Case{"WithoutLeadingSlash", "design-system", "/design-system.html", "text/html"},
        Case{"ContentBeforeExtension", "/photo.js", "/photo.js", "image/png"},
        Case{"RecognisedContent", "/logo.png", "/logo.png", "image/png"},
        Case{"Font", "/font.woff2", "/font.woff2", "font/woff2"},
        Case{"Json", "/data.json", "/data.json", "application/json"},
        Case{"Svg", "/picture.svg", "/picture.svg", "image/svg+xml"},
        Case{"HtmlWithoutExtension", "/preview", "/preview", "text/html"},
        Case{"UnknownWithoutExtension", "/LICENSE", "/LICENSE", "application/octet-stream"}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// Any path, including the root, ends in a missing start document when the lookup knows no key.
TEST(PageProtocolFailure, FailsOnlyWithoutAStartDocument) {
  const auto nothing = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
  EXPECT_FALSE(serve_page_request("/", nothing).has_value());
  EXPECT_FALSE(serve_page_request("/anything", nothing).has_value());
}

TEST(PercentDecode, DecodesValidEscapesAndKeepsTheRest) {
  // Worked rules: `%4` and a trailing `%` lack two hex digits and stay as they are. In `%%41` the
  // first `%` is literal and `%41` becomes "A". `%2541` becomes "%41" and is not decoded a second
  // time.
  const std::pair<const char*, const char*> cases[] = {
      {"%41", "A"},   {"a%2fb", "a/b"}, {"%C3%A9", "\xC3\xA9"}, {"%", "%"},       {"%4", "%4"},
      {"%g1", "%g1"}, {"100%", "100%"}, {"%%41", "%A"},         {"%2541", "%41"},  // decoded once,
                                                                                   // not twice
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(percent_decode(in), out) << in;
}

// The same rules over the table that the program embeds.
std::string dist_file(const std::string& name) {
  // Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
  // stream yields no characters.
  std::ifstream in(std::filesystem::path(OSTREV_DIST_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The one-argument form uses the table built into the program.
TEST(EmbeddedPage, RootEmptyAndUnknownPathsGiveTheStartDocument) {
  const std::string start = dist_file("index.html");
  for (const char* path : {"/", "", "/no-such-page", "/assets/missing.js"}) {
    const auto response = serve_page_request(path);
    ASSERT_TRUE(response.has_value()) << path;
    EXPECT_EQ(response->body, start) << path;
    EXPECT_EQ(response->media_type, "text/html") << path;
  }
}

// The last check matters: without it, a path that fell back to the start document could still pass
// when the two files are equal.
TEST(EmbeddedPage, PageNamesWithoutExtensionGiveTheirHtmlFiles) {
  const std::pair<const char*, const char*> pages[] = {
      {"/design-system", "design-system.html"},
      {"/design-system/", "design-system.html"},
      {"/design-system_update", "design-system_update.html"},
  };
  for (const auto& [path, file] : pages) {
    const auto response = serve_page_request(path);
    ASSERT_TRUE(response.has_value()) << path;
    EXPECT_EQ(response->media_type, "text/html") << path;
    // Compared as a boolean, so a mismatch does not print both whole files.
    EXPECT_TRUE(response->body == dist_file(file)) << path;
    EXPECT_FALSE(response->body == dist_file("index.html")) << path;
  }
}

TEST(EmbeddedPage, TheMainScriptAndStylesheetComeWithTheirMediaTypes) {
  const std::string start = dist_file("index.html");
  std::smatch script, style;
  // The asset paths are read from the start document, not written into the test. A leading `.`
  // before `/assets` is allowed, and the captured group starts at the slash, so it is a request
  // key.
  ASSERT_TRUE(std::regex_search(
      start, script, std::regex(R"(<script type="module"[^>]*src="\.?(/assets/[^"]+\.js)\")")));
  ASSERT_TRUE(std::regex_search(
      start, style, std::regex(R"(rel="stylesheet"[^>]*href="\.?(/assets/[^"]+\.css)\")")));
  const std::pair<std::string, const char*> files[] = {{script[1], "text/javascript"},
                                                       {style[1], "text/css"}};
  for (const auto& [key, type] : files) {
    const auto response = serve_page_request(key);
    ASSERT_TRUE(response.has_value()) << key;
    EXPECT_EQ(response->media_type, type) << key;
    // Dropping the leading slash turns the key into a file name under the dist folder.
    EXPECT_TRUE(response->body == dist_file(key.substr(1))) << key;
  }
}

}  // namespace
}  // namespace ostrev
