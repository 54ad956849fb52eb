/*
 * Translates between face ids, indexes, picture files and avatar names, all by way of the position
 * in one table of names. An id first becomes an index, which may lie outside the stock; the level
 * then decides whether there is a picture, and the clamp picks the nearest stock face.
 */
#include "Models/Config/Faces.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Engine/Base/Random.h"

namespace config {
namespace {

constexpr const char* avatarNames[] = {
    "face000000000000000000000000012d", "face000000000000000000000000012e", "face000000000000000000000000012f",
    "face0000000000000000000000000130", "face0000000000000000000000000131", "face0000000000000000000000000132",
    "face0000000000000000000000000133", "face0000000000000000000000000134", "face0000000000000000000000000135",
    "face0000000000000000000000000136", "face0000000000000000000000000137", "face0000000000000000000000000138",
    "face0000000000000000000000000139", "face000000000000000000000000013a", "face000000000000000000000000013b",
};

/// The indexes from which the faces of levels 1 and 2 run, and the first past them.
constexpr int FIRST_OF_LEVEL_1 = 50, FIRST_OF_LEVEL_2 = 80, PAST_THE_LEVELS = 100;

// With fifteen names the result runs from 0 to 14, so it can index the table directly.
int validIndex(int index) { return std::clamp(index, 0, getTotalFaces() - 1); }

// The result may be negative or too large, and callers rely on `validIndex` or `getFaceLevel`
// next. Raising negative ids to 0 first keeps the subtraction from overflowing.
int indexOf(int faceId) { return std::max(faceId, 0) - FIRST_FACE_ID; }

}  // namespace

int getTotalFaces() { return std::size(avatarNames); }

int getFaceLevel(int index) {
  if (index < FIRST_OF_LEVEL_1 || index >= PAST_THE_LEVELS) return 0;
  return index < FIRST_OF_LEVEL_2 ? 1 : 2;
}

int getValidFace(int faceId) { return FIRST_FACE_ID + validIndex(indexOf(faceId)); }

int getRandomFaceId() { return FIRST_FACE_ID + engine::random().between(0, getTotalFaces() - 1); }

std::string getCommonFaceName(int index) { return fmt::format("face/face{}.jpg", validIndex(index)); }

std::string getCommonAvatarName(int index) { return avatarNames[validIndex(index)]; }

std::string getFaceFilename(int faceId) {
  if (faceId == OFFLINE_FACE_ID) return "face/face_offline.jpg";
  // Ids 351 to 400 have the indexes 50 to 99 and give an empty name. Other ids outside the stock
  // are clamped: 320 has the index 19 and gives face14.jpg.
  return getFaceLevel(indexOf(faceId)) == 0 ? getCommonFaceName(indexOf(faceId)) : "";
}

std::string getFaceAvatarName(int faceId) {
  return getFaceLevel(indexOf(faceId)) == 0 ? getCommonAvatarName(indexOf(faceId)) : "";
}

std::string getRandomAvatarName() { return getFaceAvatarName(getRandomFaceId()); }

ZZFACEINFO getFaceInfoByAvatarName(const std::string& name) {
  for (int index = 0; index < getTotalFaces(); ++index) {
    if (name == avatarNames[index]) return {index, getCommonFaceName(index), name};
  }
  // The default index of -1 marks an unknown name, and the two functions below depend on it.
  return {};
}

int getFaceIdByAvatarName(const std::string& name) { return getFaceInfoByAvatarName(name).index; }

bool isHaveAvatarName(const std::string& name) { return getFaceIdByAvatarName(name) >= 0; }

}  // namespace config
