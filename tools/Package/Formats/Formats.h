// Makes the bytes of a package file from its entry, a function for each format.
#pragma once

#include "Package/Catalogue/Catalogue.h"

namespace package {

class Painter;

std::string makeSheetPicture(const Entry& entry, Painter& painter);
std::string makeSheet(const Entry& entry, const Painter& painter);
std::string makeTextStyle(const Entry& entry, const Catalogue& catalogue);
std::string makeParticles(const Entry& entry, const Catalogue& catalogue);
std::string makeAnimation(const Entry& entry, const Catalogue& catalogue);
std::string makeSound(const Entry& entry);

}  // namespace package
