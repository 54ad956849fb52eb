// The stock faces. Face id 301 has the index 0; the web server knows each by an avatar name.
#pragma once

#include <string>

struct ZZFACEINFO {
  int index = -1;
  std::string file;
  std::string avatarName;
};

namespace config {

inline constexpr int FIRST_FACE_ID = 301;
inline constexpr int OFFLINE_FACE_ID = 1000300;

int getTotalFaces();
/// 0 for the stock faces' range of indexes; 1 and 2 are ranges for which there are no pictures.
int getFaceLevel(int index);
int getValidFace(int faceId);
int getRandomFaceId();

// An index outside the stock counts as the nearest.
std::string getCommonFaceName(int index);
std::string getCommonAvatarName(int index);
std::string getFaceFilename(int faceId);
std::string getFaceAvatarName(int faceId);
std::string getRandomAvatarName();

ZZFACEINFO getFaceInfoByAvatarName(const std::string& name);
/// The face's index, or -1.
int getFaceIdByAvatarName(const std::string& name);
bool isHaveAvatarName(const std::string& name);

}  // namespace config
