/*
 * Tests `parse_request_arguments`, which reads UTF-16 JSON text and returns a variant. Index 0
 * holds the parsed arguments, looked up by name. Index 1 holds a message that starts with "invalid
 * arguments: ", names the cause, and never contains the JSON library's exception text. The cases
 * cover lone surrogates with their position, text that is not JSON, top-level values that are not
 * objects, and well-formed pairs and escapes. Very deep nesting is also read.
 */
#include "core/request_arguments.h"

#include <gtest/gtest.h>

#include <string>

namespace ostrev {
namespace {

// `expected_part` only has to appear somewhere in the message.
struct Refused {
  const char* name;
  std::u16string text;
  const char* expected_part;
};

class RefusedArguments : public testing::TestWithParam<Refused> {};

TEST_P(RefusedArguments, AreRejectedWithTheCause) {
  const auto parsed = parse_request_arguments(GetParam().text);
  // Index 1 is the error alternative.
  ASSERT_EQ(parsed.index(), 1u);
  const auto& text = std::get<1>(parsed);
  // `rfind` starting at position 0 succeeds only for a prefix match.
  EXPECT_EQ(text.rfind("invalid arguments: ", 0), 0u) << text;
  EXPECT_NE(text.find(GetParam().expected_part), std::string::npos) << text;
  // The message is the program's own wording, not the JSON library's exception tag.
  EXPECT_EQ(text.find("[json.exception"), std::string::npos) << text;
}

// For example, depth 3 gives `{"a":[[[]]]}`.
std::u16string deeply_nested(std::size_t depth) {
  std::u16string text = u"{\"a\":";
  text.append(depth, u'[');
  text.append(depth, u']');
  return text + u"}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedArguments,
    testing::Values(Refused{"LoneLowSurrogate",
                            std::u16string(u"{\"content\":\"ab") + char16_t(0xDC00) + u"\"}",
                            "lone UTF-16 surrogate (U+DC00 at position 14)"},
                    Refused{"HighSurrogateAtTheEnd",
                            std::u16string(u"{\"path\":\"") + char16_t(0xD800),
                            "U+D800 at position 9"},
                    Refused{"EscapedLoneSurrogate", u"{\"path\":\"\\ud800x\"}", "not JSON: "},
                    Refused{"CutShort", u"{\"path\":\"a", "not JSON: "},
                    Refused{"Array", u"[1]", "expected an object of named arguments, got an array"},
                    Refused{"Null", u"null", "got null"}, Refused{"Text", u"\"x\"", "got a text"}),
    [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

TEST(RequestArguments, KeepsWellFormedTextWithPairsAndEscapes) {
  // "zażółć", an emoji as a surrogate pair, and an escaped pair.
  const std::u16string text =
      u"{\"path\":\"za\u017c\u00f3\u0142\u0107 \U0001F600\","
      u"\"content\":\"\\ud83d\\ude00\"}";
  const auto parsed = parse_request_arguments(text);
  // The error text is streamed on failure, so a refusal shows its cause.
  ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed);
  const auto& args = std::get<0>(parsed);
  EXPECT_EQ(args["path"], "za\u017c\u00f3\u0142\u0107 \U0001F600");
  EXPECT_EQ(args["content"], "\U0001F600");
}

TEST(RequestArguments, DeepNestingIsReadWithoutExhaustingTheStack) {
  // 100000 levels of brackets; the result must still be an object whose "a" is an array.
  const auto parsed = parse_request_arguments(deeply_nested(100000));
  ASSERT_EQ(parsed.index(), 0u) << std::get<1>(parsed);
  EXPECT_TRUE(std::get<0>(parsed)["a"].is_array());
}

}  // namespace
}  // namespace ostrev
