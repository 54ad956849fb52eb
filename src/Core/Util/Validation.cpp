/*
 * Character tests on ASCII bytes are combined into rules for whole texts, and the rules into
 * yes-or-no answers, user messages or masked copies. Nothing here keeps state. Lengths are counted
 * in bytes, while maskMiddle and IsInChinese first split the text into characters.
 */
#include "Core/Util/Validation.h"

#include <algorithm>

#include "Core/Util/CharsetUtil.h"
#include "Core/Util/TimeUtil.h"
#include "Platform/Engine/Base/Utf8.h"

namespace {

bool isLetterOrDigit(char character) { return IsNumeric(character) || IsInAlphabet(character); }

// Both limits are included.
bool lengthBetween(std::string_view text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most;
}

/// At least two characters; dots, dashes and underscores only inside.
bool isMailbox(std::string_view name) {
  auto allowed = [](char c) { return isLetterOrDigit(c) || c == '_' || c == '.' || c == '-'; };
  // The length is tested first, so front() and back() are never called on an empty name.
  return name.size() >= 2 && isLetterOrDigit(name.front()) && isLetterOrDigit(name.back()) &&
         std::ranges::all_of(name, allowed);
}

bool isMailDomain(std::string_view domain) {
  if (domain.find('.') == domain.npos) return false;
  // Each pass checks the label before the next dot and drops it with the dot: "mail.example.com"
  // shrinks to "example.com", then "com". An empty label, as in "a..com", fails because
  // IsNumberAndChars refuses empty text.
  for (std::size_t dot; (dot = domain.find('.')) != domain.npos; domain.remove_prefix(dot + 1)) {
    if (!IsNumberAndChars(domain.substr(0, dot))) return false;
  }
  // What is left follows the last dot and must be letters only, so "a.c" and "a." both fail.
  return domain.size() >= 2 && std::ranges::all_of(domain, IsInAlphabet);
}

/// ISO 7064 MOD 11-2.
char idCheckCharacter(std::string_view digits) {
  constexpr int WEIGHTS[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  // Reads the first 17 characters and ignores the rest. The caller must have made sure that they
  // exist and are digits.
  for (std::size_t i = 0; i < std::size(WEIGHTS); ++i) sum += (digits[i] - '0') * WEIGHTS[i];
  // The remainder, 0 to 10, is the index into the string: 0 gives '1', 1 gives '0' and 2 gives
  // 'X'.
  return "10X98765432"[sum % 11];
}

// Hides the characters from one third to two thirds, both ends included. With 11 characters third
// is 3, so indexes 3 to 6 become stars: "13812345678" turns into "138****5678". A single character
// is hidden too.
std::string maskMiddle(std::string_view text) {
  const auto characters = CharsetUtil::getUTF8CharVector(text);
  const std::size_t third = characters.size() / 3;
  std::string masked;
  for (std::size_t i = 0; i < characters.size(); ++i) masked += i >= third && i <= 2 * third ? "*" : characters[i];
  return masked;
}

std::string maskMailbox(std::string_view address) {
  const std::size_t at = address.find('@');
  // Keeps half the name and one more character: for "player@" at is 6 and kept is 4, which gives
  // "play***@". A name of two characters has nothing left to replace and stays whole.
  const std::size_t kept = at / 2 + 1;
  std::string masked(address);
  return kept < at ? masked.replace(kept, at - kept, "***") : masked;
}

}  // namespace

bool IsNumeric(char character) { return character >= '0' && character <= '9'; }

bool IsInAlphabet(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool IsCharsFirst(std::string_view text) { return !text.empty() && IsInAlphabet(text.front()); }

bool HasSpecialChars(std::string_view text) {
  // The byte is taken as unsigned because, where char is signed, the bytes of UTF-8 characters
  // beyond ASCII would be negative and count as control characters.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' ' || byte == 127; });
}

bool IsNumberAndChars(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isLetterOrDigit); }

bool IsInChinese(std::string_view text) {
  auto isChinese = [](char32_t character) { return character >= U'一' && character <= U'龥'; };
  return !text.empty() && std::ranges::all_of(engine::decodeUtf8(text), isChinese);
}

bool IsValidMobile(std::string_view text) {
  return text.size() == MOBILE_LENGTH && text.front() == '1' && std::ranges::all_of(text, IsNumeric);
}

bool IsValidEmail(std::string_view text) {
  const std::size_t at = text.find('@');
  return at != text.npos && isMailbox(text.substr(0, at)) && isMailDomain(text.substr(at + 1));
}

bool IsComplexPassword(std::string_view text) {
  return lengthBetween(text, PASSWORD_MIN_LENGTH, PASSWORD_MAX_LENGTH) &&
         std::ranges::all_of(text, [](char c) { return c >= '!' && c <= '~'; });
}

bool IsValidDate(int year, int month, int day) {
  // The month is checked before it is passed on to look up the length of the month.
  return month >= 1 && month <= 12 && day >= 1 && day <= util::TimeUtil::GetDaysByYearAndMonth(year, month);
}

bool IsValidId(std::string_view text) {
  // Must stay in ascending order, since binary_search below relies on it.
  constexpr int REGIONS[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42,
                             43, 44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82};
  // Must come first: it guarantees the digits that std::stoi and idCheckCharacter need.
  if (text.size() != 18 || !std::ranges::all_of(text.substr(0, 17), IsNumeric)) return false;
  auto number = [text](int start, int length) { return std::stoi(std::string(text.substr(start, length))); };
  const char check = text.back() == 'x' ? 'X' : text.back();
  // Characters 0 and 1 are the region, 6 to 13 the birth date as in "19900307", and the last one
  // the check character.
  return std::ranges::binary_search(REGIONS, number(0, 2)) && IsValidDate(number(6, 4), number(10, 2), number(12, 2)) &&
         check == idCheckCharacter(text);
}

bool isValidUserName(std::string_view text) { return checkUserName(text) == STRING_CHECK_SUCCESS; }

// The order of the tests decides which message appears: an empty text is told about its length,
// and "1abcdef" about its first letter.
std::string checkUserName(std::string_view text) {
  if (!lengthBetween(text, USER_NAME_MIN_LENGTH, USER_NAME_MAX_LENGTH)) return "用户名长度必须介于6~18个字符之间";
  if (!IsNumberAndChars(text)) return "用户名只能包含数字和字母";
  if (!IsCharsFirst(text)) return "用户名必须以字母开头";
  return STRING_CHECK_SUCCESS;
}

std::string checkPassword(std::string_view text) {
  if (!lengthBetween(text, PASSWORD_MIN_LENGTH, PASSWORD_MAX_LENGTH)) return "密码长度必须介于6~16个字符之间";
  if (!IsNumberAndChars(text)) return "密码只能包含数字和字母";
  return STRING_CHECK_SUCCESS;
}

std::string getRestrictedData(std::string_view text, MaskMode mode) {
  // The check also guarantees the '@' that maskMailbox searches for. A text that fails it comes
  // back unchanged.
  if (mode == MaskMode::Email) return IsValidEmail(text) ? maskMailbox(text) : std::string(text);
  return HasSpecialChars(text) ? std::string(text) : maskMiddle(text);
}
