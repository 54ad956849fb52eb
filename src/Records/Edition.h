// What identifies this edition of the game to servers and outside services.
#pragma once

inline constexpr char CLIENT_VERSION[] = "2.5.3";
inline constexpr char LOGIC_VERSION[] = "2.5.3";
inline constexpr char CHANNEL_TYPE[] = "kavrel";
inline constexpr const char* UMENG_CHANNEL_ID = CHANNEL_TYPE;
inline constexpr char CHANNEL_MARKET_PACKAGE[] = "com.kavrel.appmarket";
/// The game's public account on WeChat, by its id and its name.
inline constexpr char WX_PUBLIC_ID[] = "xingyoushengji";
inline constexpr char WX_PUBLIC_NAME[] = "星柚升级";
inline constexpr int ZEMLO_GAME_ID = 3;
/// The attached games' environment that this edition offers to their scripts and asks their update servers for.
inline constexpr char ATTACHED_GAME_ENV_VERSION[] = "1.1.0";
/// The scheme of the links that open the game, such as an invitation to a private room.
inline constexpr char IOS_URL_SCHEMES[] = "pelmar";
