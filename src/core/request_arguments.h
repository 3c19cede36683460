#pragma once
// The argument object of a page request, read from the text the bridge
// carries. Whatever the text holds, the answer is either the object or a
// plain rejection text that says what is wrong with it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace ostrev {

// Index 0: the argument object; index 1: the rejection text.
using RequestArguments = std::variant<nlohmann::json, std::string>;

// `text` is UTF-16 as the web channel delivers it, so that a lone surrogate
// can be named instead of being silently replaced on the way to UTF-8.
RequestArguments parse_request_arguments(std::u16string_view text);

}  // namespace ostrev
