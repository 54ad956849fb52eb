// Checks of what players type into the account dialogs, and the masking of personal data for display.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The lengths that the account rules allow, in characters of ASCII.
inline constexpr std::size_t USER_NAME_MIN_LENGTH = 6, USER_NAME_MAX_LENGTH = 18;
inline constexpr std::size_t PASSWORD_MIN_LENGTH = 6, PASSWORD_MAX_LENGTH = 16;
inline constexpr std::size_t MOBILE_LENGTH = 11;

bool IsNumeric(char character);
bool IsInAlphabet(char character);
bool IsCharsFirst(std::string_view text);
/// Blanks and control characters.
bool HasSpecialChars(std::string_view text);
bool IsNumberAndChars(std::string_view text);
bool IsInChinese(std::string_view text);

bool IsValidMobile(std::string_view text);
bool IsValidEmail(std::string_view text);
/// 6 to 16 ASCII letters, digits or punctuation marks.
bool IsComplexPassword(std::string_view text);
bool IsValidDate(int year, int month, int day);
/// A resident identity number of GB 11643.
bool IsValidId(std::string_view text);
bool isValidUserName(std::string_view text);

inline constexpr char STRING_CHECK_SUCCESS[] = "STRING_CHECK_SUCCESS";
/// Each returns STRING_CHECK_SUCCESS, or the message of the first rule that the text breaks.
std::string checkUserName(std::string_view text);
std::string checkPassword(std::string_view text);

enum class MaskMode { Middle = 0, Email = 1 };
std::string getRestrictedData(std::string_view text, MaskMode mode);
